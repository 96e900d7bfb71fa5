// The smallest value of a smooth function on [0, 1]: taken from its samples on
// an even grid, then narrowed by golden sections around the smallest sample.
#pragma once

#include <cmath>
#include <vector>

namespace orvanta {

struct GapMinimum {
    double param;
    double gap;
};

// Sections narrow the bracket by 0.618 each, down to 1e-5 of the
// interval: near a smooth minimum the gap is then within far less than
// 0.001 °C of it. The count bounds the loop whatever the bracket.
inline constexpr double kBracketWidth = 1e-5;
inline constexpr int kGoldenSections = 60;

// samples[i] = gap(i / (n − 1)), n ≥ 2.
template <typename Gap>
GapMinimum MinimumOfGap(const Gap& gap, const std::vector<double>& samples) {
    const int n = static_cast<int>(samples.size());
    int bestIndex = 0;
    for (int i = 1; i < n; ++i)
        if (samples[i] < samples[bestIndex]) bestIndex = i;
    GapMinimum best{static_cast<double>(bestIndex) / (n - 1), samples[bestIndex]};
    double lo = static_cast<double>(bestIndex > 0 ? bestIndex - 1 : 0) / (n - 1);
    double hi = static_cast<double>(bestIndex < n - 1 ? bestIndex + 1 : n - 1) / (n - 1);
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double a = hi - ratio * (hi - lo), b = lo + ratio * (hi - lo);
    double ga = gap(a), gb = gap(b);
    for (int k = 0; k < kGoldenSections && hi - lo > kBracketWidth; ++k) {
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
