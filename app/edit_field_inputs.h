// The calculate command's inputs read from the window's edit fields.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "app/labeled_edit.h"
#include "case/calculate_command.h"

namespace orvanta {

class EditFieldInputs : public CaseInputSource {
public:
    // fields in the order of CaseInput; decimalSeparator is the system's.
    EditFieldInputs(const std::array<LabeledEdit*, kCaseInputCount>& fields,
                    std::string decimalSeparator)
        : fields_(fields), separator_(std::move(decimalSeparator)) {}

    double ReadReal(CaseInput field) override;
    std::int32_t ReadInteger(CaseInput field) override;

private:
    std::string textOf(CaseInput field) const;

    const std::array<LabeledEdit*, kCaseInputCount>& fields_;
    std::string separator_;
};

}  // namespace orvanta
