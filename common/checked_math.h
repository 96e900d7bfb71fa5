// Arithmetic that traps instead of producing a NaN or an infinity.
//
// Each helper does exactly the plain operation (same bits) and raises
// ArithmeticFault where the hardware would have raised its exception:
// x/0 is a division by zero, 0/0, sqrt(-x) and log(x <= 0) are invalid
// operations, and a finite operation with an infinite result is an overflow.
#pragma once

#include <cmath>

#include "errors.h"

namespace orvanta {

[[noreturn]] void RaiseArithmeticFault(ArithmeticFaultKind kind);

// Raises Overflow if x is infinite, InvalidOperation if it is NaN; returns x.
inline double CheckFinite(double x) {
    if (!std::isfinite(x)) [[unlikely]]
        RaiseArithmeticFault(std::isnan(x) ? ArithmeticFaultKind::InvalidOperation
                                           : ArithmeticFaultKind::Overflow);
    return x;
}

// For a sum of finite products: a non-finite total can only come from a product
// that overflowed (an infinity, or the NaN of two opposite ones).
inline double CheckSum(double x) {
    if (!std::isfinite(x)) [[unlikely]]
        RaiseArithmeticFault(ArithmeticFaultKind::Overflow);
    return x;
}

inline double Div(double a, double b) {
    if (b == 0.0) [[unlikely]]
        RaiseArithmeticFault(a == 0.0 || std::isnan(a) ? ArithmeticFaultKind::InvalidOperation
                                                       : ArithmeticFaultKind::DivisionByZero);
    return CheckFinite(a / b);
}

inline double Sqrt(double x) {
    if (!(x >= 0.0)) [[unlikely]]
        RaiseArithmeticFault(ArithmeticFaultKind::InvalidOperation);
    return CheckFinite(std::sqrt(x));
}

inline double Log(double x) {
    if (!(x > 0.0)) [[unlikely]]
        RaiseArithmeticFault(ArithmeticFaultKind::InvalidOperation);
    return CheckFinite(std::log(x));
}

inline double Exp(double x) {
    return CheckFinite(std::exp(CheckFinite(x)));
}

}  // namespace orvanta
