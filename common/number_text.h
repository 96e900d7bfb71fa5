// Every number the window shows, and the forms the messages quote: the one
// place number texts are made. The calculation's own forms (FormatShortest,
// FormatFixed3) come with it from format.h. None depends on the C locale.
#pragma once

#include <string>
#include <string_view>

#include "common/format.h"

namespace orvanta {

// View ▸ Digits at its most: every digit the general format keeps.
inline constexpr int kFullDigits = 15;

// At most 15 significant digits, trailing zeros dropped; fixed notation for a
// magnitude in [0.0001, 1e15), otherwise "1,5E-5" / "2E15" (no plus sign, no
// leading zeros in the exponent). Zero is "0", whatever its sign.
std::string FormatGeneral(double value, std::string_view decimalSeparator);

// The general format rounded to this many significant digits (at most 15):
// View ▸ Digits.
std::string FormatDigits(double value, int digits, std::string_view decimalSeparator);

// The shortest text that reads back to the same double, with this decimal mark.
std::string ShortestText(double value, std::string_view decimalSeparator);

// An input field's text: the general format where it reads back to the same
// bits, otherwise the shortest text that does.
std::string InputText(double value, std::string_view decimalSeparator);

// A temperature gap to a tenth, with a true minus sign: "12.3 °C", "−4.6 °C".
std::string FormatGap(double gap, std::string_view decimalSeparator);

// FormatFixed3 without its padding, as a warning quotes a number: "0.500",
// "-12.250".
std::string FormatDecimals3(double x);

}  // namespace orvanta
