// The two IF97 boundary lines, B23 and B2bc, share one form: a quadratic
// y = n1 + n2·x + n3·x² and its inverse x = n4 + √((y − n5)/n3).
#pragma once

#include "common/checked_math.h"

namespace orvanta::if97 {

inline double BoundaryQuadratic(const double (&n)[5], double x) {
    return CheckFinite(n[0] + n[1] * x + n[2] * (x * x));  // n3·x², the square first
}

inline double BoundaryInverse(const double (&n)[5], double y) {
    return n[3] + Sqrt((y - n[4]) / n[2]);
}

}  // namespace orvanta::if97
