// The general number format in which the window shows its results.
#pragma once

#include <string>
#include <string_view>

namespace orvanta {

// At most 15 significant digits, trailing zeros dropped; fixed notation for a
// magnitude in [0.0001, 1e15), otherwise "1,5E-5" / "2E15" (no plus sign, no
// leading zeros in the exponent). Zero is "0", whatever its sign.
std::string FormatGeneral(double value, std::string_view decimalSeparator);

}  // namespace orvanta
