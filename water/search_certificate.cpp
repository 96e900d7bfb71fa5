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

constexpr double kFinite = 1e300;  // a bound of the sums far below overflow
constexpr int kNewtonSteps = 16;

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

// Newton's method on the residual as a function of δ, from the given δ, until
// a step changes δ by less than `tolerance` of it: where a root probably lies.
// An estimate only; 0 where it fails.
double RootEstimate(const Region3Isotherm& f, double delta, double tolerance) {
    for (int step = 0; step < kNewtonSteps; ++step) {
        double value = 0;
        double slope = 0;
        f.ValueAndSlopeInDelta(delta, value, slope);
        const double change = value / slope;
        // Within half of δ each time: no step past zero.
        delta -= std::clamp(change, -delta / 2, delta / 2);
        if (!(delta > 0 && delta < kHighestDelta)) return 0.0;
        if (std::fabs(change) < tolerance * delta) break;
    }
    return delta;
}

// Whether a pair of march volumes beside the volume of δ changes sign, proving
// that the search raises nothing.
bool SignChangeNear(const Region3Isotherm& f, double start, double step, double delta) {
    // March steps from start to that volume (a positive count ahead).
    const double ahead = (1.0 / (kRhoc * delta) - start) / step;
    if (!(ahead >= 0 && ahead < kMarchLimit - 2)) return false;
    const auto j = static_cast<std::int64_t>(ahead);
    // Pair k of the march, (x_(k-1), x_k), changing sign with k <= kMarchLimit: the
    // march ends at it or before, every volume it and the bisection visit lying
    // between start and x_k.
    const auto proved = [&](double fBefore, double last, double fLast) {
        if (!(fBefore * fLast < 0 && last > 0 && std::isfinite(fBefore) && std::isfinite(fLast)))
            return false;
        return FiniteBetween(f, DeltaBelow(std::max(start, last)),
                             DeltaAbove(std::min(start, last)));
    };
    // Pair j + 1 holds the estimate; where the root lies a little off it, the
    // pair after it and the pair before it.
    MarchVolumes volumes(start, step);
    volumes.MoveTo(j);
    const double x0 = volumes.volume();  // x_j, the very volume of the march's sums
    const double x1 = x0 + step;         // summed as the march sums it
    const double x2 = x1 + step;
    const double f0 = f.UncheckedResidual(x0);
    const double f1 = f.UncheckedResidual(x1);
    if (proved(f0, x1, f1)) return true;
    if (proved(f1, x2, f.UncheckedResidual(x2))) return true;
    if (j == 0) return false;
    const double before = MarchVolumes(start, step).At(j - 1);
    return proved(f.UncheckedResidual(before), x0, f0);
}

}  // namespace

bool SearchCannotRaise(const Region3Isotherm& f, double start, double step) {
    if (!(start > 0 && start < kLargestVolume && std::isfinite(step) && step != 0)) return false;
    double delta = (1.0 / start) / kRhoc;
    // A rough estimate first, well within a step mostly; where the isotherm is
    // flat (near the critical point) Newton's method goes on to a closer one.
    for (double tolerance : {0x1p-7, 0x1p-14}) {
        delta = RootEstimate(f, delta, tolerance);
        if (!(delta > 0)) return false;
        if (SignChangeNear(f, start, step, delta)) return true;
    }
    return false;
}

}  // namespace orvanta::if97
