#include "checked_math.h"

namespace orvanta {

void RaiseArithmeticFault(ArithmeticFaultKind kind) {
    throw ArithmeticFault(kind);
}

}  // namespace orvanta
