#include "errors.h"

namespace orvanta {

const char* ArithmeticFaultMessage(ArithmeticFaultKind kind) noexcept {
    switch (kind) {
        case ArithmeticFaultKind::DivisionByZero:
            return "Floating point division by zero";
        case ArithmeticFaultKind::InvalidOperation:
            return "Invalid floating point operation";
        case ArithmeticFaultKind::Overflow:
            return "Floating point overflow";
    }
    return "Invalid floating point operation";
}

ArithmeticFault::ArithmeticFault(ArithmeticFaultKind kind)
    : Error(ArithmeticFaultMessage(kind)), kind_(kind) {}

}  // namespace orvanta
