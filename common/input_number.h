// The one grammar of real numbers: the window's input fields, the case
// settings and every number the calculator reads.
#pragma once

#include <string_view>

namespace orvanta {

// Turns the first comma or full stop into decimalSeparator, so that both marks
// are accepted whatever the system uses, then reads the text: blanks, a sign,
// digits with at most one separator (at least one digit before or after it),
// an optional exponent, blanks. A number beyond the double range does not
// convert either.
// Fails with InputConversionError "'<text after the replacement>' is not a
// valid floating point value".
double ParseInputNumber(std::string_view text, std::string_view decimalSeparator);

}  // namespace orvanta
