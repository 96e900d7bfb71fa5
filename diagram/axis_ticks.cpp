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

// Each try takes the next round step, at least twice the last; a span the
// steps have not fitted in this many tries is one no round step divides.
constexpr int kMostTries = 64;

// Tick numbers beyond this no longer count one by one in a double.
constexpr double kMostTickNumber = 1LL << 52;

// The ends as they are, with one tick at the low end: a span too small for a
// round step beside its values, or none at all.
AxisTicks OneTick(double low, double high) {
    AxisTicks t;
    t.low = low;
    t.high = high;
    t.step = high - low;
    t.values = {low};
    return t;
}

}  // namespace

AxisTicks RoundTicks(double low, double high, int maxIntervals, bool widen) {
    if (!std::isfinite(low) || !std::isfinite(high)) low = high = 0;
    if (!(high > low)) {
        const double half = std::max(1.0, std::fabs(low) * 0.05);
        low -= half;
        high = low + 2 * half;
    }
    maxIntervals = std::max(1, maxIntervals);
    AxisTicks t;
    double first = 0, last = 0;
    bool fitted = false;
    double rough = (high - low) / maxIntervals;
    for (int tries = 0; tries < kMostTries && !fitted; ++tries, rough = t.step * 1.001) {
        t.step = RoundStep(rough);
        if (!std::isnormal(t.step)) break;
        // A tick within a millionth of a step of an end counts as on it.
        const double slack = t.step * 1e-6;
        first = widen ? std::floor((low + slack) / t.step) : std::ceil((low - slack) / t.step);
        last = widen ? std::ceil((high - slack) / t.step) : std::floor((high + slack) / t.step);
        if (!(std::fabs(first) < kMostTickNumber && std::fabs(last) < kMostTickNumber)) break;
        fitted = last - first <= maxIntervals;  // widening may add a step at either end
    }
    if (!fitted) return OneTick(low, high);
    t.low = widen ? first * t.step : low;
    t.high = widen ? last * t.step : high;
    if (!std::isfinite(t.low) || !std::isfinite(t.high)) return OneTick(low, high);
    for (double k = first; k <= last; ++k) t.values.push_back(k * t.step);
    return t;
}

}  // namespace orvanta
