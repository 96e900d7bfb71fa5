// The smallest value of a smooth function on [0, 1]: sampled on an even grid,
// then narrowed by golden sections around the smallest sample.
#pragma once

#include <cmath>

namespace orvanta {

struct GapMinimum {
    double param;
    double gap;
};

// Sections narrow the bracket by 0.618 each; this many take it from two grid
// steps to below 1e-9 of the interval, so the loop is bounded.
inline constexpr int kGoldenSections = 60;

template <typename Gap>
GapMinimum MinimumOfGap(const Gap& gap, int samples) {
    GapMinimum best{0, gap(0.0)};
    int bestIndex = 0;
    for (int i = 1; i < samples; ++i) {
        const double param = static_cast<double>(i) / (samples - 1);
        const double g = gap(param);
        if (g < best.gap) {
            best = {param, g};
            bestIndex = i;
        }
    }
    double lo = static_cast<double>(bestIndex > 0 ? bestIndex - 1 : 0) / (samples - 1);
    double hi = static_cast<double>(bestIndex < samples - 1 ? bestIndex + 1 : samples - 1) /
                (samples - 1);
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double a = hi - ratio * (hi - lo), b = lo + ratio * (hi - lo);
    double ga = gap(a), gb = gap(b);
    for (int k = 0; k < kGoldenSections && hi - lo > 1e-9; ++k) {
        if (ga < gb) {
            hi = b;
            b = a;
            gb = ga;
            a = hi - ratio * (hi - lo);
            ga = gap(a);
        } else {
            lo = a;
            a = b;
            ga = gb;
            b = lo + ratio * (hi - lo);
            gb = gap(b);
        }
    }
    if (ga < best.gap) best = {a, ga};
    if (gb < best.gap) best = {b, gb};
    return best;
}

}  // namespace orvanta
