#include "water/search_certificate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "water/density_search.h"
#include "water/march_volumes.h"
#include "water/power_table.h"
#include "water/region3_sign_bounds.h"

namespace orvanta::if97 {

namespace {

// The densities where the proof is made: far from overflow for every sum.
constexpr double kLowestDelta = 1e-8;
constexpr double kHighestDelta = 1e4;
constexpr double kFinite = 1e300;
constexpr int kNewtonSteps = 8;
constexpr int kPairsTried = 6;  // pairs tested from one step before the estimate

// Every residual at a δ in [low, high] is finite: each partial sum of the Horner
// evaluation is at most Σ |c_k|·max(1, high)^k with its roundings (the factor
// 2), n1/δ at most n1/low, and κ·v at most κ/(ρc·low) with its roundings.
bool FiniteBetween(const Region3Isotherm& f, double low, double high) {
    if (!(low >= kLowestDelta && high <= kHighestDelta && low <= high)) return false;
    const double d = std::max(1.0, high);
    double s = std::fabs(f.coefficient(Region3Isotherm::kPowers - 1));
    ForEachExponent<0, Region3Isotherm::kPowers - 2>(
        [&](auto m) { s = s * d + std::fabs(f.coefficient(Region3Isotherm::kPowers - 2 - m)); });
    const double sum = high * (std::fabs(kRegion3Log) / low + 2 * s);
    const double pressure = 2 * f.pressureTerm() / (kRhoc * low);
    return sum + pressure < kFinite;  // false for a NaN too
}

// Newton's method on the residual as a function of δ, from the given δ: where
// a root probably lies. An estimate only; NaN where it fails.
double RootEstimate(const Region3Isotherm& f, double delta) {
    const double pressure = f.pressureTerm() / kRhoc;  // κ·v = pressure/δ
    for (int step = 0; step < kNewtonSteps; ++step) {
        double p = f.coefficient(Region3Isotherm::kPowers - 1);
        double dp = 0;
        ForEachExponent<0, Region3Isotherm::kPowers - 2>([&](auto m) {
            dp = dp * delta + p;
            p = p * delta + f.coefficient(Region3Isotherm::kPowers - 2 - m);
        });
        const double value = kRegion3Log + delta * p - pressure / delta;
        const double slope = p + delta * dp + pressure / (delta * delta);
        const double change = value / slope;
        // Within half of δ each time: no step past zero.
        delta -= std::clamp(change, -delta / 2, delta / 2);
        if (!(delta > 0 && delta < kHighestDelta)) return NAN;
        if (std::fabs(change) < 0x1p-7 * delta) break;  // the error left is well below a step
    }
    return delta;
}

}  // namespace

bool SearchCannotRaise(const Region3Isotherm& f, double start, double step) {
    if (!(start > 0 && start < kFinite && std::isfinite(step) && step != 0)) return false;
    const double delta = RootEstimate(f, (1.0 / start) / kRhoc);
    if (!(delta > 0)) return false;
    // March steps from start to the estimated root (a positive count ahead).
    const double ahead = (1.0 / (kRhoc * delta) - start) / step;
    if (!(ahead >= 0 && ahead < kMarchLimit - kPairsTried)) return false;
    const auto first = std::max<std::int64_t>(0, static_cast<std::int64_t>(ahead) - 1);
    MarchVolumes volumes(start, step);
    volumes.MoveTo(first);
    double x = volumes.volume();  // x_k, the very volume of the march's sums
    double fx = f.UncheckedResidual(x);
    for (std::int64_t k = first + 1; k <= first + kPairsTried; ++k) {
        const double next = x + step;  // x_k, summed as the march sums it
        const double fnext = f.UncheckedResidual(next);
        if (fx * fnext < 0) {
            // Pair k changes sign, k <= kMarchLimit: the march ends at it or before,
            // every volume it and the bisection visit between start and next.
            if (!(next > 0 && std::isfinite(fx) && std::isfinite(fnext))) return false;
            return FiniteBetween(f, DeltaBelow(std::max(start, next)),
                                 DeltaAbove(std::min(start, next)));
        }
        x = next;
        fx = fnext;
    }
    return false;
}

}  // namespace orvanta::if97
