#include "app/case/calculate_command.h"

#include "balance/balance.h"
#include "water/water.h"

namespace orvanta {

void RunCalculateCommand(SgCase& c, CaseInputSource& in, std::int32_t superheaterPlacement) {
    c.D = in.ReadReal(CaseInput::D);
    c.pRT = in.ReadReal(CaseInput::pRT);
    c.Ts = TS_P(c.pRT);  // fails here, before the coolant fields are read
    c.pTN = in.ReadReal(CaseInput::pTN);
    c.TtnB = in.ReadReal(CaseInput::TtnB);
    c.TtnE = in.ReadReal(CaseInput::TtnE);
    c.Tpw = in.ReadReal(CaseInput::Tpw);
    c.Tpar = in.ReadReal(CaseInput::Tpar);
    c.Dpp = in.ReadReal(CaseInput::Dpp);
    c.TppB = in.ReadReal(CaseInput::TppB);
    c.TppE = in.ReadReal(CaseInput::TppE);
    c.XppB = in.ReadReal(CaseInput::XppB);
    c.Ppp = in.ReadReal(CaseInput::Ppp);
    c.Apr = in.ReadReal(CaseInput::Apr);
    c.Kz = in.ReadInteger(CaseInput::Kz);

    c.FlowEk = c.FlowIs = c.FlowPe = c.FlowPp = 'P';
    c.SuperheaterPlacement = superheaterPlacement;

    CALC_SG(c.CoolantCode, c.EvaporatorKind, c.SuperheaterFlag, c.ReheaterFlag, c.FlowEk, c.FlowIs,
            c.FlowPe, c.FlowPp, c.SectionSet, c.ReheaterPlacement, c.SuperheaterPlacement, c.Kz,
            c.D, c.Dpp, c.Apr, c.pRT, c.Tpw, c.Tpar, c.pTN, c.TtnB, c.TtnE, c.Ppp, c.XppB, c.TppB,
            c.TppE, c.Gtn, c.Gek, c.Gis, c.Gpe, c.Gpp, c.Qpg, c.Qek, c.Qis, c.Qpe, c.Qpp, c.TtnIsE,
            c.TtnPeE, c.TtnPPe, c.dtEk, c.dtIs, c.dtPe, c.dtPp, c.dtminIs, c.Tz);
}

}  // namespace orvanta
