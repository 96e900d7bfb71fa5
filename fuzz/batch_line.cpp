// One line of the calculator's batch input: the words read as numbers, as the
// batch reader does, then every water routine on them (the one-number
// routines on each, the two-number ones on each neighbouring pair).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/input_number.h"
#include "common/line_words.h"
#include "fuzz/fuzz_support.h"
#include "water/water.h"

using namespace orvanta;

namespace {

// A code REG_PT or REG_PH may write, or the one it was given to leave alone.
bool KnownRegion(RegionCode code, RegionCode untouched) {
    static constexpr RegionCode kCodes[] = {kRegionOutOfRange,
                                            kRegionLiquid,
                                            kRegionSteam,
                                            kRegionSteam2a,
                                            kRegionSteam2b,
                                            kRegionSteam2c,
                                            kRegionNearCritical,
                                            kRegionNearCriticalLiquid,
                                            kRegionNearCriticalVapour,
                                            kRegionSaturation,
                                            kRegionHighTemperature,
                                            kRegionWetSteam};
    return code == untouched ||
           std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

void Region(const char* what, void (*routine)(double, double, RegionCode&, RegionName&), double p,
            double x) {
    constexpr RegionCode kUntouched = -12345;
    RegionCode code = kUntouched;
    RegionName name;
    if (fuzz::Attempt(what, [&] { routine(p, x, code, name); }) && !KnownRegion(code, kUntouched))
        fuzz::Fail(std::string(what) + " wrote the unknown code " + std::to_string(code));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view line(reinterpret_cast<const char*>(data), size);
    line = line.substr(0, line.find('\n'));  // the reader takes one line at a time

    // A line has a handful of numbers; more only repeats the work.
    constexpr std::size_t kMostNumbers = 8;
    std::vector<double> numbers;
    for (const std::string_view word : LineWords(line)) {
        if (numbers.size() == kMostNumbers) break;
        double value = 0;
        if (!fuzz::Attempt("ParseInputNumber", [&] { value = ParseInputNumber(word, "."); }))
            return 0;  // the reader reports the word and moves to the next line
        fuzz::CheckFinite(value, "ParseInputNumber");
        numbers.push_back(value);
    }

    double out = 0;
    for (const double p : numbers) {
        if (fuzz::Attempt("TS_P", [&] { out = TS_P(p); })) fuzz::CheckFinite(out, "TS_P");
        if (fuzz::Attempt("HSW_P", [&] { out = HSW_P(p); })) fuzz::CheckFinite(out, "HSW_P");
        if (fuzz::Attempt("HSP_P", [&] { out = HSP_P(p); })) fuzz::CheckFinite(out, "HSP_P");
    }
    for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
        const double p = numbers[i], x = numbers[i + 1];
        if (fuzz::Attempt("H_PT", [&] { out = H_PT(p, x); })) fuzz::CheckFinite(out, "H_PT");
        if (fuzz::Attempt("T_PH", [&] { out = T_PH(p, x); })) fuzz::CheckFinite(out, "T_PH");
        Region("REG_PT", REG_PT, p, x);
        Region("REG_PH", REG_PH, p, x);
    }
    return 0;
}
