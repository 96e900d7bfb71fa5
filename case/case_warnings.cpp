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

std::string WithValue(const std::string& name, double value, const char* unit) {
    return name + " = " + FormatShortest(value) + (*unit ? " " : "") + unit;
}

}  // namespace

std::vector<InputWarning> WarnedInputs(const SgCase& c, const InputNamer& namer) {
    const auto name = [&namer](CaseInput input) {
        return namer ? namer(input) : std::string(InputFieldOf(input).name);
    };
    const auto value = [&](CaseInput input, double v) {
        return WithValue(name(input), v, InputFieldOf(input).unit);
    };
    std::vector<InputWarning> w;
    const bool natural = c.EvaporatorKind == kNaturalCirculation;
    const SectionFlags flags = FlagsOfSectionSet(c.SectionSet);
    using In = CaseInput;
    if (c.D <= 0) w.push_back({{In::D}, value(In::D, c.D) + ": the steam output is not above 0"});
    if (flags.ReheaterFlag == kSectionPresent && c.Dpp <= 0)
        w.push_back(
            {{In::Dpp},
             value(In::Dpp, c.Dpp) + ": the reheated steam flow is not above 0 with the reheater"});
    // Taken afresh: after a failed command the case's Ts may be an old one.
    std::optional<double> ts;
    try {
        ts = TS_P(c.pRT);
    } catch (const Error&) {
    }
    if (ts && c.Tpw >= *ts)
        w.push_back({{In::Tpw, In::pRT},
                     value(In::Tpw, c.Tpw) +
                         ": the feedwater is not below the saturation temperature Ts = " +
                         FormatShortest(*ts) + " °C"});
    if (ts && flags.SuperheaterFlag == kSectionPresent && c.Tpar <= *ts)
        w.push_back({{In::Tpar, In::pRT},
                     value(In::Tpar, c.Tpar) +
                         ": the live steam is not above the saturation temperature Ts = " +
                         FormatShortest(*ts) + " °C"});
    if (c.TtnB <= c.TtnE)
        w.push_back({{In::TtnB, In::TtnE},
                     value(In::TtnB, c.TtnB) + ": the coolant inlet is not above its outlet " +
                         value(In::TtnE, c.TtnE)});
    if (natural && c.Kz < 1)
        w.push_back(
            {{In::Kz},
             name(In::Kz) + " = " + std::to_string(c.Kz) + ": the circulation ratio is below 1"});
    if (natural && c.Apr < 0)
        w.push_back({{In::Apr}, value(In::Apr, c.Apr) + ": the blowdown is below 0"});
    for (const CoolantLimit& limit : kCoolantLimits) {
        if (limit.code != c.CoolantCode) continue;
        for (const auto& [input, t] : {std::pair{In::TtnB, c.TtnB}, std::pair{In::TtnE, c.TtnE}})
            if (t < limit.lowest)
                w.push_back({{input},
                             value(input, t) + ": below the " + limit.what + " of " +
                                 limit.coolant + ", " + FormatShortest(limit.lowest) + " °C"});
    }
    return w;
}

std::vector<std::string> InputWarnings(const SgCase& c) {
    std::vector<std::string> lines;
    for (InputWarning& w : WarnedInputs(c)) lines.push_back(std::move(w.text));
    return lines;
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
