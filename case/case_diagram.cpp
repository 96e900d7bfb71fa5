#include "case/case_diagram.h"

#include "balance/balance.h"
#include "common/number_text.h"

namespace orvanta {

CaseDiagram DrawCaseDiagram(const SgCase& c, int points) {
    SgCase r = c;  // the results the steps write go to a copy
    double TtnEkB = 0, TtnEkE = 0, TtnIsB = 0, TtnPeB = 0, TtnPPb = 0;
    BalanceProfile(r.CoolantCode, r.EvaporatorKind, r.SuperheaterFlag, r.ReheaterFlag, r.SectionSet,
                   r.ReheaterPlacement, r.SuperheaterPlacement, r.Kz, r.D, r.Dpp, r.Apr, r.pRT,
                   r.Tpw, r.Tpar, r.pTN, r.TtnB, r.TtnE, r.Ppp, r.XppB, r.TppB, r.TppE, r.Gtn,
                   r.Gek, r.Gis, r.Gpe, r.Gpp, r.Qpg, r.Qek, r.Qis, r.Qpe, r.Qpp, r.Tz, TtnPPb,
                   r.TtnPPe, TtnPeB, r.TtnPeE, TtnIsB, r.TtnIsE, TtnEkB, TtnEkE);
    DiagramInputs in;
    in.coolant = r.CoolantCode;
    in.EvaporatorKind = r.EvaporatorKind;
    in.SectionSet = r.SectionSet;
    in.pRT = r.pRT;
    in.Tpw = r.Tpw;
    in.Tpar = r.Tpar;
    in.pTN = r.pTN;
    in.Ppp = r.Ppp;
    in.XppB = r.XppB;
    in.TppB = r.TppB;
    in.TppE = r.TppE;
    in.Qek = r.Qek;
    in.Qis = r.Qis;
    in.Qpe = r.Qpe;
    in.Qpp = r.Qpp;
    in.Gek = r.Gek;
    in.Gis = r.Gis;
    in.Gpe = r.Gpe;
    in.Gpp = r.Gpp;
    in.Tz = r.Tz;
    in.TtnEkB = TtnEkB;
    in.TtnEkE = TtnEkE;
    in.TtnIsB = TtnIsB;
    in.TtnIsE = r.TtnIsE;
    in.TtnPeB = TtnPeB;
    in.TtnPeE = r.TtnPeE;
    in.TtnPPb = TtnPPb;
    in.TtnPPe = r.TtnPPe;

    CaseDiagram d;
    try {
        NAPOR(r.EvaporatorKind, r.FlowEk, r.FlowIs, r.FlowPe, r.FlowPp, r.SectionSet, r.pRT, r.Tpw,
              r.Tpar, r.XppB, r.Ppp, r.TppB, r.TppE, r.Tz, TtnPPb, r.TtnPPe, TtnPeB, r.TtnPeE,
              TtnIsB, r.TtnIsE, TtnEkB, TtnEkE, r.dtEk, r.dtIs, r.dtPe, r.dtPp, r.dtminIs);
    } catch (const Error& e) {
        d.balanceError = FailureOf(e);
    }
    d.diagram = BuildDiagram(in, points);
    return d;
}

std::vector<std::string> CrossingWarnings(const CaseDiagram& d) {
    std::vector<std::string> warnings;
    if (d.balanceError) return warnings;  // the heads' own stop says it
    for (const DiagramSection& s : d.diagram.sections) {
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
