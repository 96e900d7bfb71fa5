// The root of a continuous function inside a bracket whose ends differ in
// sign, by the Illinois variant of regula falsi (Dowell & Jarratt 1971): every
// step stays inside the bracket, the end kept twice has its value halved so
// both ends move, and kRootIterations bound the loop.
#pragma once

#include <cmath>
#include <limits>
#include <string>

#include "common/errors.h"

namespace orvanta {

inline constexpr int kRootIterations = 200;

// f(a) = fa and f(b) = fb of opposite signs (or one of them zero). Returns a
// point of a bracket at most relTol·|root| wide (and never narrower than a few
// ulps); CalculationError naming `what` when the iterations run out.
template <typename F>
double BracketedRoot(const F& f, double a, double b, double fa, double fb, double relTol,
                     const char* what) {
    if (fa == 0) return a;
    if (fb == 0) return b;
    for (int i = 0; i < kRootIterations; ++i) {
        const double width = std::fabs(b - a);
        const double tol = relTol * std::fabs(b) +
                           4 * std::numeric_limits<double>::epsilon() * std::fabs(b) +
                           std::numeric_limits<double>::min();
        if (width <= tol) return b;
        double c = b - fb * (b - a) / (fb - fa);
        // A step that rounds onto an end bisects instead.
        if (!(c > std::fmin(a, b) && c < std::fmax(a, b))) c = 0.5 * (a + b);
        const double fc = f(c);
        if (fc == 0) return c;
        if ((fc > 0) != (fb > 0)) {
            a = b;
            fa = fb;
        } else {
            fa *= 0.5;
        }
        b = c;
        fb = fc;
    }
    throw CalculationError(
        StopCode::SizingNoConvergence,
        std::string(what) + ": no root within " + std::to_string(kRootIterations) + " iterations");
}

}  // namespace orvanta
