#include "case/case_warnings.h"

#include <optional>
#include <utility>

#include "balance/options.h"
#include "case/case_schema.h"
#include "case/input_limits.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/number_text.h"
#include "water/water.h"

namespace orvanta {
namespace {

std::string Value(const char* name, double value, const char* unit) {
    return std::string(name) + " = " + FormatShortest(value) + (*unit ? " " : "") + unit;
}

}  // namespace

std::vector<std::string> InputWarnings(const SgCase& c) {
    std::vector<std::string> w;
    const bool natural = c.EvaporatorKind == kNaturalCirculation;
    const SectionFlags flags = FlagsOfSectionSet(c.SectionSet);
    if (c.D <= 0) w.push_back(Value("D", c.D, "kg/s") + ": the steam output is not above 0");
    if (flags.ReheaterFlag == kSectionPresent && c.Dpp <= 0)
        w.push_back(Value("Dpp", c.Dpp, "kg/s") +
                    ": the reheated steam flow is not above 0 with the reheater");
    // Taken afresh: after a failed command the case's Ts may be an old one.
    std::optional<double> ts;
    try {
        ts = TS_P(c.pRT);
    } catch (const Error&) {
    }
    if (ts && c.Tpw >= *ts)
        w.push_back(Value("Tpw", c.Tpw, "°C") +
                    ": the feedwater is not below the saturation temperature Ts = " +
                    FormatShortest(*ts) + " °C");
    if (ts && flags.SuperheaterFlag == kSectionPresent && c.Tpar <= *ts)
        w.push_back(Value("Tpar", c.Tpar, "°C") +
                    ": the live steam is not above the saturation temperature Ts = " +
                    FormatShortest(*ts) + " °C");
    if (c.TtnB <= c.TtnE)
        w.push_back(Value("TtnB", c.TtnB, "°C") +
                    ": the coolant inlet is not above its outlet TtnE = " + FormatShortest(c.TtnE) +
                    " °C");
    if (natural && c.Kz < 1)
        w.push_back("Kz = " + std::to_string(c.Kz) + ": the circulation ratio is below 1");
    if (natural && c.Apr < 0) w.push_back(Value("Apr", c.Apr, "%") + ": the blowdown is below 0");
    for (const CoolantLimit& limit : kCoolantLimits) {
        if (limit.code != c.CoolantCode) continue;
        for (const auto& [name, t] : {std::pair{"TtnB", c.TtnB}, std::pair{"TtnE", c.TtnE}})
            if (t < limit.lowest)
                w.push_back(Value(name, t, "°C") + ": below the " + limit.what + " of " +
                            limit.coolant + ", " + FormatShortest(limit.lowest) + " °C");
    }
    return w;
}

std::vector<std::string> CrossingWarnings(const Diagram& d) {
    std::vector<std::string> warnings;
    for (const DiagramSection& s : d.sections) {
        if (!s.dtMin || *s.dtMin > 0) continue;
        warnings.push_back(std::string(SectionName(s.kind)) +
                           ": the coolant and water lines cross inside the section; the coolant "
                           "is " +
                           FormatDecimals3(-*s.dtMin) + " °C colder than the water at " +
                           FormatDecimals3(s.dtMinAt) + " of the section's load");
    }
    return warnings;
}

}  // namespace orvanta
