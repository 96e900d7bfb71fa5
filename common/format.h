// Number texts that do not depend on the C locale.
#pragma once

#include <string>

namespace orvanta {

// The shortest text that reads back to the same double ("0.1", "1e-05", "-2").
std::string FormatShortest(double x);

// Fixed point, three decimals, a full stop as the mark, right-aligned in a field
// of 8 characters (wider when needed): " 800.001", "  99.999", "-1234.500";
// from 1e15 on, and for what is not finite, the shortest form: "  1e+308".
// The form in which a diagnostic message quotes a number.
std::string FormatFixed3(double x);

}  // namespace orvanta
