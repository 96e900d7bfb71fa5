#include "app/window/edit_field_inputs.h"

#include "case/case_rows.h"
#include "common/input_integer.h"
#include "common/input_number.h"

namespace orvanta {

std::string EditFieldInputs::textOf(CaseInput field) {
    const QString text = fields_[static_cast<std::size_t>(field)]->text();
    if (text.trimmed().isEmpty())
        refuse(field, InputConversionError("the field is empty; enter a number"));
    return text.toStdString();
}

void EditFieldInputs::refuse(CaseInput field, const InputConversionError& e) {
    failed_ = field;
    throw InputConversionError(PlainCaption(InputFieldOf(field).caption) + ": " + e.what());
}

double EditFieldInputs::ReadReal(CaseInput field) {
    const std::string text = textOf(field);
    try {
        return ParseInputNumber(text, separator_);
    } catch (const InputConversionError& e) {
        refuse(field, e);
    }
}

std::int32_t EditFieldInputs::ReadInteger(CaseInput field) {
    const std::string text = textOf(field);
    try {
        return ParseInputInteger(text);
    } catch (const InputConversionError& e) {
        refuse(field, e);
    }
}

}  // namespace orvanta
