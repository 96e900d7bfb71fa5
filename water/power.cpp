#include <cmath>
#include <cstdint>

#include "common/checked_math.h"
#include "water/power_table.h"
#include "water/water.h"

namespace orvanta {

double POW_XN(double x, std::int32_t n) {
    if (n == 0) return 1.0;
    const std::int64_t count = n < 0 ? -std::int64_t{n} : std::int64_t{n};
    double b = 1.0;
    for (std::int64_t k = 0; k < count; ++k) {
        b = x * b;
        if (std::isinf(b)) break;  // stays infinite: an overflow either way
        if (b == 0.0) {
            // Stays zero, but each further factor x < 0 still flips its sign.
            if (std::signbit(x) && (count - k - 1) % 2 != 0) b = -b;
            break;
        }
    }
    CheckFinite(b);
    return n > 0 ? b : if97::Reciprocal(b);
}
}  // namespace orvanta
