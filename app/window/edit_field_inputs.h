// The calculate command's inputs read from the window's edit fields.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "app/window/labeled_edit.h"
#include "case/calculate_command.h"
#include "common/errors.h"

namespace orvanta {

// A text that does not convert is reported with the field's caption before
// the reader's own message: "D, кг/с: 'abc' is not a valid floating point value";
// an empty field (or one of blanks) as such: "D, кг/с: the field is empty; enter a number".
class EditFieldInputs : public CaseInputSource {
public:
    // fields in the order of CaseInput; decimalSeparator is the system's.
    EditFieldInputs(const std::array<LabeledEdit*, kCaseInputCount>& fields,
                    std::string decimalSeparator)
        : fields_(fields), separator_(std::move(decimalSeparator)) {}

    double ReadReal(CaseInput field) override;
    std::int32_t ReadInteger(CaseInput field) override;

    // The field whose text did not convert, once one did not.
    const std::optional<CaseInput>& failedField() const { return failed_; }

private:
    // The field's text; an empty one is refused.
    std::string textOf(CaseInput field);
    [[noreturn]] void refuse(CaseInput field, const InputConversionError& e);

    const std::array<LabeledEdit*, kCaseInputCount>& fields_;
    std::string separator_;
    std::optional<CaseInput> failed_;
};

}  // namespace orvanta
