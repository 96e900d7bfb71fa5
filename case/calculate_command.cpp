#include "case/calculate_command.h"

#include "case/case_balance.h"
#include "case/case_outcome.h"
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
    BalanceResults run;
    RunBalanceOn(c, run);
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
    CaseOutcome outcome = EvaluateBalance(start);
    sg = std::move(outcome.calculated);
    return outcome.failure;
}

ResultsMask RunCalculateCommand(SgCase& sg, CaseInputSource& inputs,
                                std::int32_t superheaterPlacement) {
    ReadCaseInputs(sg, inputs);
    return RunCase(sg, superheaterPlacement);
}

}  // namespace orvanta
