// Round tick values for a diagram axis.
#pragma once

#include <vector>

namespace orvanta {

struct AxisTicks {
    double low = 0, high = 1;  // the axis' ends
    double step = 1;           // 1, 2 or 5 times a power of ten; the span for one tick
    std::vector<double> values;
};

// At most maxIntervals steps over [low, high]. With widen the ends move out to
// the nearest ticks; without, the ends stay and only the ticks between show.
// An empty or unordered range is widened around its value, both ends taken as 0
// where one is not finite. A span no round step can mark (a subnormal one, or one
// below the precision of its ends) keeps its ends and has one tick, at low.
AxisTicks RoundTicks(double low, double high, int maxIntervals, bool widen);

}  // namespace orvanta
