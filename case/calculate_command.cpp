/*
 * Fills a case's inputs from a CaseInputSource in the schema's order, forming Ts from pRT as soon
 * as pRT is read, then writes the fixed counter-flow options. ReadOwnInputs runs both steps on a
 * copy, reading from the case's own fields.
 */
#include "case/calculate_command.h"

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

SgCase ReadOwnInputs(const SgCase& start) {
    SgCase sg = start;
    // The reader holds a reference to start, not to sg, so the values read are start's own
    // whatever has been written into sg so far.
    CaseFieldInputs inputs(start);
    ReadCaseInputs(sg, inputs);
    WriteFixedOptions(sg, start.SuperheaterPlacement);
    return sg;
}

}  // namespace orvanta
