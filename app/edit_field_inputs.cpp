/*
 * Reads each calculate input by parsing the current text of its edit field, reals with the decimal
 * separator given at construction.
 */
#include "app/edit_field_inputs.h"

#include "common/input_integer.h"
#include "common/input_number.h"

namespace orvanta {

std::string EditFieldInputs::textOf(CaseInput field) const {
    // fields_ is a reference, so the array given to the constructor must outlive this reader.
    return fields_[static_cast<std::size_t>(field)]->text().toStdString();
}

double EditFieldInputs::ReadReal(CaseInput field) {
    return ParseInputNumber(textOf(field), separator_);
}

std::int32_t EditFieldInputs::ReadInteger(CaseInput field) {
    return ParseInputInteger(textOf(field));
}

}  // namespace orvanta
