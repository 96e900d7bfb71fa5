#include "case/calculate_command.h"

#include "balance/balance.h"
#include "water/water.h"

namespace orvanta {

void ReadCaseInputs(SgCase& c, CaseInputSource& in) {
    for (int i = 0; i < kCaseInputCount; ++i) {
        const auto input = static_cast<CaseInput>(i);
        const InputField& field = InputFieldOf(input);
        if (field.real != nullptr) {
            c.*field.real = in.ReadReal(input);
        } else {
            c.*field.integer = in.ReadInteger(input);
        }
        if (input == CaseInput::pRT)
            c.Ts = TS_P(c.pRT);  // fails before the coolant fields are read
    }
}

void WriteFixedOptions(SgCase& c, std::int32_t superheaterPlacement) {
    c.FlowEk = c.FlowIs = c.FlowPe = c.FlowPp = kCounterFlow;
    c.SuperheaterPlacement = superheaterPlacement;
}

ResultsMask RunCase(SgCase& c, std::int32_t superheaterPlacement) {
    WriteFixedOptions(c, superheaterPlacement);
    CALC_SG(c.CoolantCode, c.EvaporatorKind, c.SuperheaterFlag, c.ReheaterFlag, c.FlowEk, c.FlowIs,
            c.FlowPe, c.FlowPp, c.SectionSet, c.ReheaterPlacement, c.SuperheaterPlacement, c.Kz,
            c.D, c.Dpp, c.Apr, c.pRT, c.Tpw, c.Tpar, c.pTN, c.TtnB, c.TtnE, c.Ppp, c.XppB, c.TppB,
            c.TppE, c.Gtn, c.Gek, c.Gis, c.Gpe, c.Gpp, c.Qpg, c.Qek, c.Qis, c.Qpe, c.Qpp, c.TtnIsE,
            c.TtnPeE, c.TtnPPe, c.dtEk, c.dtIs, c.dtPe, c.dtPp, c.dtminIs, c.Tz);
    return ResultsWritten(c.EvaporatorKind, c.SectionSet);
}

SgCase ReadOwnInputs(const SgCase& start) {
    SgCase sg = start;
    CaseFieldInputs inputs(start);
    ReadCaseInputs(sg, inputs);
    WriteFixedOptions(sg, start.SuperheaterPlacement);
    return sg;
}

std::optional<CaseFailure> CalculateOwnInputs(const SgCase& start, SgCase& sg) {
    sg = start;
    CaseFieldInputs inputs(start);
    try {
        RunCalculateCommand(sg, inputs, start.SuperheaterPlacement);
    } catch (const Error& e) {
        return FailureOf(e);
    }
    return std::nullopt;
}

ResultsMask RunCalculateCommand(SgCase& sg, CaseInputSource& inputs,
                                std::int32_t superheaterPlacement) {
    ReadCaseInputs(sg, inputs);
    return RunCase(sg, superheaterPlacement);
}

}  // namespace orvanta
