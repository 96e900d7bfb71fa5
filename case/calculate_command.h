// The calculate command's first half without its window: read the fourteen
// inputs in their order (Ts right after pRT) and write the fixed options;
// Evaluate (case/case_outcome.h) runs the balance on them.
#pragma once

#include <cstdint>

#include "balance/options.h"
#include "case/case_schema.h"
#include "case/sg_case.h"

namespace orvanta {

// Where the command takes its inputs from: the window's edit fields, a case.
// A reader throws InputConversionError for a text that is not a number.
class CaseInputSource {
public:
    virtual ~CaseInputSource() = default;
    virtual double ReadReal(CaseInput field) = 0;           // D … Apr
    virtual std::int32_t ReadInteger(CaseInput field) = 0;  // Kz
};

// The inputs a case already holds, for a case file, a sweep or a study.
class CaseFieldInputs final : public CaseInputSource {
public:
    explicit CaseFieldInputs(const SgCase& sg) : sg_(sg) {}
    double ReadReal(CaseInput field) override { return sg_.*InputFieldOf(field).real; }
    std::int32_t ReadInteger(CaseInput field) override { return sg_.*InputFieldOf(field).integer; }

private:
    const SgCase& sg_;
};

// Reads the inputs into the case in the command's order; Ts = TS_P(pRT) is
// formed as soon as pRT is read. An error propagates where it happens; the
// inputs read before it stay in the case.
void ReadCaseInputs(SgCase& sg, CaseInputSource& inputs);

// The options the command fixes: counter-flow in every section, the
// superheater placement given.
void WriteFixedOptions(SgCase& sg, std::int32_t superheaterPlacement);

// A case holding its own inputs as "Calk" has it just before the balance:
// the inputs read (Ts formed) and the fixed options written.
SgCase ReadOwnInputs(const SgCase& start);

}  // namespace orvanta
