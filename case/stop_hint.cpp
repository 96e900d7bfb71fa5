#include "case/stop_hint.h"

#include <string_view>

#include "case/case_diagram.h"
#include "common/format.h"
#include "water/water.h"

namespace orvanta {
namespace {

bool Has(const std::string& message, std::string_view part) {
    return message.find(part) != std::string::npos;
}

std::string Number(double x) {
    return FormatShortest(x);
}

std::string SaturationAt(const char* name, double p) {
    try {
        return std::string("Ts(") + name + ") = " + Number(TS_P(p)) + " °C";
    } catch (const Error&) {
        return std::string("the saturation temperature at ") + name;
    }
}

// The first section, in the order the heads check them, whose coolant is not
// hotter than the water at both ends.
std::optional<std::string> FailingSection(const SgCase& sg) {
    try {
        const CaseDiagram d = DrawCaseDiagram(sg, 2);
        for (const DiagramSection& s : d.diagram.sections) {
            if (s.coolantIn > s.waterOut && s.coolantOut > s.waterIn) continue;
            return std::string(SectionName(s.kind)) + ": coolant " + Number(s.coolantIn) + " → " +
                   Number(s.coolantOut) + " °C, water " + Number(s.waterIn) + " → " +
                   Number(s.waterOut) +
                   " °C; the coolant must be hotter than the water at both ends (look at TtnB, "
                   "TtnE, Tpw, Tpar, pRT)";
        }
    } catch (const Error&) {
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> StopHint(const SgCase& sg, const CaseFailure& f) {
    const std::string& m = f.message;
    if (Has(m, "Некорректное задание температур теплоносителей")) return FailingSection(sg);
    if (Has(m, "НЕВЕРНО ЗАДАНЫ xPPb или tPPb"))
        return "look at XppB, TppB and Ppp: a superheated reheater inlet (XppB > 1) must not be "
               "below " +
               SaturationAt("Ppp", sg.Ppp);
    if (Has(m, "НЕВЕРНО ЗАДАНА tPPe"))
        return "look at TppE and Ppp: the reheater outlet must not be below " +
               SaturationAt("Ppp", sg.Ppp);
    if (Has(m, "Неверно xPPb,pPP,tPPb,tPPe"))
        return "look at TppB, TppE and Ppp: neither reheater end may be below " +
               SaturationAt("Ppp", sg.Ppp);
    if (Has(m, "нет состояния насыщения"))
        return "look at pRT = " + Number(sg.pRT) + " MPa: above the critical pressure " +
               Number(PKR) + " MPa water has no saturation";
    if (Has(m, "ЗА ПРЕДЕЛАМИ ДОПУСТИМЫХ ЗНАЧЕНИЙ") || Has(m, "линию насыщения") ||
        Has(m, "ЛИНИЮ НАСЫЩЕНИЯ"))
        return "look at pRT, Tpw, Tpar, the reheater's Ppp, TppB, TppE and, for the water "
               "coolant, pTN, TtnB, TtnE: a water state outside the range of the water routines "
               "or on the saturation line";
    if (Has(m, "Авост в"))
        return "look at TtnB = " + Number(sg.TtnB) + " and TtnE = " + Number(sg.TtnE) +
               " °C: outside the temperatures the coolant's correlation takes";
    if (Has(m, "coolant flow through the section is zero"))
        return "look at D and the loads: a section with no coolant flow";
    if (f.kind == std::string_view("arith") && sg.TtnB == sg.TtnE)
        return "look at TtnB and TtnE: equal coolant temperatures carry no heat";
    return std::nullopt;
}

}  // namespace orvanta
