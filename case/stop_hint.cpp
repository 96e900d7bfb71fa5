#include "case/stop_hint.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "case/case_schema.h"
#include "common/format.h"
#include "water/water.h"

namespace orvanta {
namespace {

using enum CaseInput;

std::string Number(double x) {
    return FormatShortest(x);
}

double ValueOf(const SgCase& sg, CaseInput input) {
    const InputField& field = InputFieldOf(input);
    return field.real != nullptr ? sg.*field.real : sg.*field.integer;
}

// "Pпп": the caption without its unit and " = ".
std::string_view Symbol(CaseInput input) {
    const std::string_view caption = InputFieldOf(input).caption;
    return caption.substr(0, caption.find_first_of(", "));
}

// "Pп, МПа = 14; Tпв, С = 210": the inputs as the window captions them, with
// their values, those the case's options leave unused left out.
std::string Shown(const SgCase& sg, std::initializer_list<CaseInput> inputs) {
    std::string text;
    for (const CaseInput input : inputs) {
        if (!TakesInput(sg, InputFieldOf(input))) continue;
        if (!text.empty()) text += "; ";
        text += InputFieldOf(input).caption + Number(ValueOf(sg, input));
    }
    return text;
}

std::string SaturationAt(CaseInput pressure, double p) {
    const std::string name(Symbol(pressure));
    try {
        return "Ts(" + name + ") = " + Number(TS_P(p)) + " °C";
    } catch (const Error&) {
        return "the saturation temperature at " + name;
    }
}

// The inputs that set the water's ends in a section, the coolant's own first.
std::string SectionInputs(const SgCase& sg, SectionKind kind) {
    switch (kind) {
        case SectionKind::Economizer:
            return Shown(sg, {TtnB, TtnE, pTN, Tpw, pRT});
        case SectionKind::Evaporator:
            return Shown(sg, {TtnB, TtnE, pTN, pRT});
        case SectionKind::Superheater:
            return Shown(sg, {TtnB, TtnE, pTN, pRT, Tpar});
        case SectionKind::Reheater:
            return Shown(sg, {TtnB, TtnE, pTN, XppB, TppB, TppE, Ppp});
    }
    return Shown(sg, {TtnB, TtnE, pTN});
}

// The first section, in the order the heads check them, whose coolant is not
// hotter than the water at both ends.
std::optional<std::string> FailingSection(const SgCase& sg, const Sections& sections) {
    for (const Section& s : sections) {
        if (s.coolantIn > s.waterOut.t && s.coolantOut > s.waterIn.t) continue;
        return std::string(SectionName(s.kind)) + ": coolant " + Number(s.coolantIn) + " → " +
               Number(s.coolantOut) + " °C, water " + Number(s.waterIn.t) + " → " +
               Number(s.waterOut.t) +
               " °C; the coolant must be hotter than the water at both ends (look at " +
               SectionInputs(sg, s.kind) + ")";
    }
    return std::nullopt;
}

// The pressures of the case above the critical one, where water has no
// saturation.
std::string AboveCritical(const SgCase& sg) {
    std::string text;
    for (const CaseInput p : {pRT, Ppp, pTN}) {
        if (!TakesInput(sg, InputFieldOf(p)) || !(ValueOf(sg, p) > PKR)) continue;
        if (!text.empty()) text += "; ";
        text += Shown(sg, {p});
    }
    return text.empty() ? Shown(sg, {pRT}) : text;
}

// The water states of the case: the steam side's, and the coolant's when it
// is water (pTN is taken for the water coolant only).
std::string WaterStates(const SgCase& sg) {
    const std::string steam = Shown(sg, {pRT, Tpw, Tpar, Ppp, XppB, TppB, TppE});
    if (!TakesInput(sg, InputFieldOf(pTN))) return steam;
    return steam + "; " + Shown(sg, {pTN, TtnB, TtnE});
}

// An arithmetic fault: the input whose value the calculation cannot take, or
// all the inputs where none stands out.
std::string FaultingInput(const SgCase& sg) {
    // The pressures first, in the order they are read: a fault in the
    // saturation step after pRT comes before the later fields are read.
    for (const CaseInput p : {pRT, pTN, Ppp}) {
        if (TakesInput(sg, InputFieldOf(p)) && !(ValueOf(sg, p) > 0))
            return "look at " + Shown(sg, {p}) + ": a pressure must be above 0";
    }
    if (sg.TtnB == sg.TtnE)
        return "look at " + Shown(sg, {TtnB, TtnE}) + ": equal coolant temperatures carry no heat";
    if (TakesInput(sg, InputFieldOf(Kz)) && sg.Kz < 1)
        return "look at " + Shown(sg, {Kz}) + ": the circulation ratio must be at least 1";
    return "look at " +
           Shown(sg, {D, pRT, pTN, TtnB, TtnE, Tpw, Tpar, Dpp, TppB, TppE, XppB, Ppp, Apr, Kz}) +
           ": a value so large or so small that the calculation cannot carry it";
}

}  // namespace

std::optional<std::string> StopHint(const SgCase& sg, const CaseFailure& f,
                                    const Sections& sections) {
    switch (f.code) {
        case StopCode::SectionTemperatures:
            return FailingSection(sg, sections);
        case StopCode::ReheaterInlet:
            return "look at " + Shown(sg, {XppB, TppB, Ppp}) +
                   ": a superheated reheater inlet (Xпп.вх > 1) must not be below " +
                   SaturationAt(Ppp, sg.Ppp);
        case StopCode::ReheaterOutlet:
            return "look at " + Shown(sg, {TppE, Ppp}) +
                   ": the reheater outlet must not be below " + SaturationAt(Ppp, sg.Ppp);
        case StopCode::ReheaterTemperatures:
            return "look at " + Shown(sg, {TppB, TppE, Ppp}) +
                   ": neither reheater end may be below " + SaturationAt(Ppp, sg.Ppp);
        case StopCode::NoSaturation:
            return "look at " + AboveCritical(sg) + ": above the critical pressure " + Number(PKR) +
                   " MPa water has no saturation";
        case StopCode::PressureTemperatureRange:
        case StopCode::PressureEnthalpyRange:
        case StopCode::NoRegionOfState:
        case StopCode::WaterFunctionRange:
            return "look at " + WaterStates(sg) +
                   ": a water state outside the range of the water routines";
        case StopCode::SaturationLine:
            return "look at " + WaterStates(sg) + ": a water state on the saturation line itself";
        case StopCode::WaterNoConvergence:
            return "look at " + WaterStates(sg) +
                   ": a water state so near the critical point that its search does not close";
        case StopCode::CorrelationRange:
            return "look at " + Shown(sg, {TtnB, TtnE}) +
                   " and the loads between them: a coolant temperature outside those its "
                   "correlation takes";
        case StopCode::NoCoolantFlow:
            return "look at " + Shown(sg, {D, Dpp}) + ": a section with no coolant flow";
        case StopCode::NoKnownCoolantEnd:
            return "look at " + Shown(sg, {TtnB, TtnE}) +
                   ": a coolant temperature of 0 reads as one not given";
        case StopCode::ArithmeticFault:
            return FaultingInput(sg);
        case StopCode::NoReheaterScheme:
        case StopCode::HeatCapacityNoConvergence:
        case StopCode::CoolantPressureRange:
        case StopCode::SizingNoConvergence:
        case StopCode::SizingGeometry:
        case StopCode::SizingCrossing:
        case StopCode::SizingCorrelation:
        case StopCode::BadArgument:
        case StopCode::NotANumber:
            return std::nullopt;  // the message says all there is
    }
    return std::nullopt;
}

}  // namespace orvanta
