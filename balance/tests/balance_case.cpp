/*
 * Passes one CaseInputs to CALC_SG, with the result arguments pointing at the fields of a
 * CaseResults, so a test can see which results were written.
 */
#include "balance/tests/balance_case.h"

#include "balance/balance.h"

namespace orvanta::test {

void RunCase(const CaseInputs& in, CaseResults& out) {
    // The single Flow letter fills all four flow arguments, so every section gets the same flow
    // direction.
    CALC_SG(in.CoolantCode, in.EvaporatorKind, in.SuperheaterFlag, in.ReheaterFlag, in.Flow,
            in.Flow, in.Flow, in.Flow, in.SectionSet, in.ReheaterPlacement, in.SuperheaterPlacement,
            in.Kz, in.D, in.Dpp, in.Apr, in.pRT, in.Tpw, in.Tpar, in.pTN, in.TtnB, in.TtnE, in.Ppp,
            in.XppB, in.TppB, in.TppE, out.Gtn, out.Gek, out.Gis, out.Gpe, out.Gpp, out.Qpg,
            out.Qek, out.Qis, out.Qpe, out.Qpp, out.TtnIsE, out.TtnPeE, out.TtnPPe, out.dtEk,
            out.dtIs, out.dtPe, out.dtPp, out.dtminIs, out.Tz);
}

}  // namespace orvanta::test
