#include "diagram/axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace orvanta {
namespace {

// The smallest round step not below rough.
double RoundStep(double rough) {
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * decade >= rough * (1 - 1e-9)) return m * decade;
    return 10 * decade;
}

}  // namespace

AxisTicks RoundTicks(double low, double high, int maxIntervals, bool widen) {
    if (!(high > low)) {
        const double half = std::max(1.0, std::fabs(low) * 0.05);
        low -= half;
        high = low + 2 * half;
    }
    maxIntervals = std::max(1, maxIntervals);
    AxisTicks t;
    double first = 0, last = 0;
    for (double rough = (high - low) / maxIntervals;; rough = t.step * 1.001) {
        t.step = RoundStep(rough);
        // A tick within a millionth of a step of an end counts as on it.
        const double slack = t.step * 1e-6;
        first = widen ? std::floor((low + slack) / t.step) : std::ceil((low - slack) / t.step);
        last = widen ? std::ceil((high - slack) / t.step) : std::floor((high + slack) / t.step);
        if (last - first <= maxIntervals) break;  // widening may add a step at either end
    }
    t.low = widen ? first * t.step : low;
    t.high = widen ? last * t.step : high;
    for (double k = first; k <= last; ++k) t.values.push_back(k * t.step);
    return t;
}

}  // namespace orvanta
