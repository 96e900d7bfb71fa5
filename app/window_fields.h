// The window's input and result fields as data: control name, caption, row
// (design pixels from the top of the columns) and the case field behind each.
// Knows no toolkit.
#pragma once

#include <array>
#include <optional>

#include "app/case/calculate_command.h"
#include "app/case/sg_case.h"
#include "balance/results_written.h"

namespace orvanta {

struct InputField {
    const char* name;
    const char* caption;
    int top;
    CaseInput input;
};

// In the order the calculate command reads them.
extern const std::array<InputField, kCaseInputCount> kInputFields;

struct ResultField {
    const char* name;
    const char* caption;
    int top;
    double SgCase::*value;
    bool ResultsMask::*written;  // null: the command itself writes it
    bool load;                   // held in kW, shown in MW
    bool highlighted;            // one of the three main results
};

// In the order the calculate command writes them.
extern const std::array<ResultField, 16> kResultFields;

// The value a result field shows after a calculation on this case, in its
// display unit; none when the case's path does not compute it (the case then
// holds what an earlier calculation left).
std::optional<double> ShownResult(const SgCase& sg, const ResultField& field);

}  // namespace orvanta
