// The diagram of a case made from the bytes: the options and the number of
// points from the first bytes, each within the values it takes, then the
// inputs as raw doubles and Kz as a raw integer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "case/case_outcome.h"
#include "case/case_schema.h"
#include "fuzz/fuzz_support.h"

using namespace orvanta;

namespace {

using fuzz::Bytes;
using fuzz::Pick;

// Every value of the section must be finite; a section with load must also have at least the
// number of points asked for. A zero-load section has no points, so it is exempt from that count.
void CheckSection(const DiagramSection& s, int points) {
    const std::string name = SectionName(s.kind);
    auto check = [&](double x, const char* what) {
        fuzz::CheckFinite(x, (name + " " + what).c_str());
    };
    check(s.load, "load");
    check(s.coolantFlow, "coolant flow");
    check(s.coolantIn, "coolant inlet");
    check(s.coolantOut, "coolant outlet");
    check(s.waterIn, "water inlet");
    check(s.waterOut, "water outlet");
    check(s.dtMinAt, "place of the smallest gap");
    if (s.dtMin) check(*s.dtMin, "smallest gap");
    if (s.load != 0 && s.points.size() < static_cast<std::size_t>(points))
        fuzz::Fail(name + " has fewer points than asked for");
    for (const DiagramPoint& p : s.points) {
        check(p.q, "point q");
        check(p.tCoolant, "point coolant temperature");
        check(p.tWater, "point water temperature");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    // Five bytes choose the options; the sixth sets the number of points.
    std::uint8_t options[6];
    if (!bytes.Take(options, sizeof options)) return 0;

    SgCase start;
    // Pick takes the byte modulo the number of allowed values, so every byte yields a legal
    // option.
    start.CoolantCode = Pick(options[0], OptionFieldOf(CaseOption::Coolant).letters);
    start.EvaporatorKind = Pick(options[1], OptionFieldOf(CaseOption::EvaporatorKind).letters);
    start.SectionSet = Pick(options[2], OptionFieldOf(CaseOption::SectionSet).values);
    start.ReheaterPlacement = Pick(options[3], OptionFieldOf(CaseOption::ReheaterPlacement).values);
    start.SuperheaterPlacement =
        Pick(options[4], OptionFieldOf(CaseOption::SuperheaterPlacement).values);
    // The superheater and reheater flags are derived from the chosen set so that they never
    // contradict it.
    const SectionFlags flags = FlagsOfSectionSet(start.SectionSet);
    start.SuperheaterFlag = flags.SuperheaterFlag;
    start.ReheaterFlag = flags.ReheaterFlag;
    // A byte from 0 to 255 gives 2 to 200 points.
    const int points = 2 + options[5] % 199;
    // Each input field is filled from the raw bytes, eight for a double and four for an integer,
    // in the order of kInputFields; NaN, infinities and subnormals reach the calculation
    // unchanged, and too short an input ends the run.
    for (const InputField& field : kInputFields) {
        const bool taken = field.real != nullptr
                               ? bytes.Take(&(start.*field.real), sizeof(double))
                               : bytes.Take(&(start.*field.integer), sizeof(std::int32_t));
        if (!taken) return 0;
    }

    CaseOutcome o;
    // The diagram is checked whenever it exists, even when the calculation stopped later.
    if (!fuzz::Attempt("Evaluate", [&] { o = Evaluate(start, points); }) || !o.diagram) return 0;

    for (const DiagramSection& s : o.diagram->sections) CheckSection(s, points);
    // The pinch is checked only when a section supplied it.
    if (o.diagram->pinchSection) fuzz::CheckFinite(o.diagram->pinch, "pinch");
    // The balance's own sections must be finite too.
    for (const Section& s : o.sections)
        for (const double x : {s.load, s.coolantFlow, s.coolantIn, s.coolantOut, s.waterIn.h,
                               s.waterOut.h, s.waterIn.flow})
            fuzz::CheckFinite(x, SectionName(s.kind));
    return 0;
}
