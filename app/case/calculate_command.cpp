/*
 * Runs the calculate command on a case. Each real input is read in CaseInput order from the source
 * and stored through a table of member pointers. Ts is worked out from pRT as soon as pRT is read.
 * Kz is read last, then the fixed flow and placement options are written and CALC_SG is called
 * once on the case's fields.
 */
#include "app/case/calculate_command.h"

#include "balance/balance.h"
#include "balance/options.h"
#include "water/water.h"

namespace orvanta {

namespace {

// By CaseInput, in reading order.
constexpr double SgCase::*kRealInputFields[kCaseInputCount - 1] = {
    &SgCase::D,    &SgCase::pRT,  &SgCase::pTN, &SgCase::TtnB, &SgCase::TtnE,
    &SgCase::Tpw,  &SgCase::Tpar, &SgCase::Dpp, &SgCase::TppB, &SgCase::TppE,
    &SgCase::XppB, &SgCase::Ppp,  &SgCase::Apr,
};

}  // namespace

// Indexes the table by the enumerator's value, so the table must list the fields in CaseInput
// order: D is 0 and Apr is 12.
double SgCase::*RealInputField(CaseInput field) {
    return kRealInputFields[static_cast<int>(field)];
}

void RunCalculateCommand(SgCase& c, CaseInputSource& in, std::int32_t superheaterPlacement) {
    for (int i = 0; i < kCaseInputCount - 1; ++i) {
        const auto field = static_cast<CaseInput>(i);
        c.*RealInputField(field) = in.ReadReal(field);
        if (field == CaseInput::pRT)
            c.Ts = TS_P(c.pRT);  // fails before the coolant fields are read
    }
    c.Kz = in.ReadInteger(CaseInput::Kz);

    // Every run overwrites all four flow options with counterflow, whatever the case held before.
    c.FlowEk = c.FlowIs = c.FlowPe = c.FlowPp = kCounterFlow;
    c.SuperheaterPlacement = superheaterPlacement;

    // Passes the options first, then the inputs, then the result fields from Gtn to Tz, in the
    // order CALC_SG's parameters take them.
    CALC_SG(c.CoolantCode, c.EvaporatorKind, c.SuperheaterFlag, c.ReheaterFlag, c.FlowEk, c.FlowIs,
            c.FlowPe, c.FlowPp, c.SectionSet, c.ReheaterPlacement, c.SuperheaterPlacement, c.Kz,
            c.D, c.Dpp, c.Apr, c.pRT, c.Tpw, c.Tpar, c.pTN, c.TtnB, c.TtnE, c.Ppp, c.XppB, c.TppB,
            c.TppE, c.Gtn, c.Gek, c.Gis, c.Gpe, c.Gpp, c.Qpg, c.Qek, c.Qis, c.Qpe, c.Qpp, c.TtnIsE,
            c.TtnPeE, c.TtnPPe, c.dtEk, c.dtIs, c.dtPe, c.dtPp, c.dtminIs, c.Tz);
}

}  // namespace orvanta
