// The march to the first sign change. Beside a volume whose residual is known,
// an expansion there proves how far ahead the residual keeps its sign; the
// march takes all those steps at once (their volumes come from MarchVolumes,
// the very doubles of the step-by-step sums) and evaluates the next one. Where
// no useful reach is proved (near a root, or near the critical point where the
// residual is flat), it steps one volume after the other, a block at a time.
#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>

#include "common/errors.h"
#include "water/density_search.h"
#include "water/march_volumes.h"
#include "water/region3_sign_bounds.h"

namespace orvanta::if97 {

namespace {

constexpr std::int64_t kUsefulReach = 16;  // below it, the next stretch is stepped

[[noreturn]] void Halt() {
    throw CalculationError(StopCode::WaterNoConvergence, "halt  в vkr2");
}

// Where the march stands: at index i, volume x, with the evaluated residual fx.
struct Position {
    std::int64_t i;
    double x;
    double fx;
};

// Up to `blocks` blocks of pairs after `at`, one volume after the other, as the
// plain march tests them. True with (a, b) set when a pair changes sign.
bool StepByStep(const Region3Isotherm& f, double step, int blocks, Position& at, double& a,
                double& b) {
    constexpr int B = Region3Isotherm::kBlock;
    double x[B + 1];
    double fx[B + 1];
    x[0] = at.x;
    fx[0] = at.fx;
    for (int n = 0; n < blocks; ++n) {
        for (int j = 1; j <= B; ++j) x[j] = x[j - 1] + step;
        f.Residuals(x + 1, fx + 1);
        for (int j = 1; j <= B; ++j) {
            ++at.i;
            if (!std::isfinite(fx[j])) f.RaiseFault(x[j]);
            if (at.i > kMarchLimit) Halt();
            if (fx[j - 1] * fx[j] < 0) {
                a = x[j - 1];
                b = x[j];
                return true;
            }
        }
        x[0] = x[B];
        fx[0] = fx[B];
    }
    at.x = x[0];
    at.fx = fx[0];
    return false;
}

// How many volumes after `at` are proved to give a residual of at's sign (0 if
// none), every one of them finite and above kSignMargin in magnitude. Sets
// `previous` and `next` to the last proved volume and the one after it, and
// moves `volumes` (at at.i) to the last proved volume. rootAhead gets the
// volume where the expansion's quadratic puts the root (an estimate only).
std::int64_t ProvedAhead(const Region3Isotherm& f, MarchVolumes& volumes, const Position& at,
                         double step, double& previous, double& next, double& rootAhead) {
    const std::int64_t room = kMarchLimit - at.i;
    if (room <= 0) return 0;
    const double centre = (1.0 / at.x) / kRhoc;
    if (!(centre >= kLowestDelta && centre <= kHighestDelta)) return 0;
    if (!(std::fabs(at.fx) >= kTinyResidual)) return 0;
    const ResidualExpansion e(f, centre);
    if ((e.value() > 0) != (at.fx > 0)) return 0;  // both so small that the proof fails anyway
    // The volumes ahead lie on one side of δc (the step is far above δc's rounding);
    // δ grows as the volume falls. Towards larger δ there is no pole to keep away from.
    const int direction = step < 0 ? 1 : -1;
    const double cap = direction > 0 ? 2 * centre : centre / 2;
    const double ahead = e.RootAhead(direction);
    rootAhead = ahead < cap ? 1.0 / (kRhoc * (centre + direction * ahead)) : NAN;
    const double Y = e.Reach(direction, std::min(cap, 1.25 * ahead));
    if (!(Y > 0)) return 0;
    double end = centre + direction * Y;
    if (direction * (end - centre) > Y) {  // the difference is exact: back one double
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(end);
        end = std::bit_cast<double>(direction > 0 ? bits - 1 : bits + 1);
    }
    // Volumes on the near side of `limit` have δ between δc and end.
    const double limit = direction > 0 ? VolumeAbove(end) : VolumeBelow(end);
    const auto proved = [&](double v) { return direction > 0 ? v >= limit : v <= limit; };
    std::int64_t n = static_cast<std::int64_t>(
        std::min(std::fabs(at.x - limit) / std::fabs(step) * (1 - 0x1p-20), double(room)));
    if (n <= 0) return 0;
    MarchVolumes moved = volumes;
    moved.MoveTo(at.i + n);
    while (n > 1 && !proved(moved.volume())) {  // rarely taken
        moved = volumes;
        moved.MoveTo(at.i + --n);
    }
    if (!proved(moved.volume())) return 0;
    previous = moved.volume();
    next = previous + step;             // the march's next sum
    while (n < room && proved(next)) {  // rarely taken
        previous = next;
        next = previous + step;
        ++n;
    }
    volumes = moved;
    volumes.MoveTo(at.i + n);
    return n;
}

// The tangent's root from x, in steps of the march (negative behind it): an
// estimate only, to tell a short march from a long one.
double StepsToTangentRoot(const Region3Isotherm& f, double x, double fx, double step) {
    const double delta = (1.0 / x) / kRhoc;
    double p = 0;
    double dp = 0;
    f.PolynomialAndSlope(delta, p, dp);
    // d residual/dv = −ρc·δ²·(d/dδ of n1 + δ·P(δ)) − κ
    const double slope = -kRhoc * delta * delta * (p + delta * dp) - f.pressureTerm();
    return -fx / slope / step;
}

}  // namespace

void MarchToSignChange(const Region3Isotherm& f, double start, double fStart, double step,
                       double& a, double& b) {
    Position at{0, start, fStart};
    // Proofs need a positive volume and a step that moves every volume.
    if (!(start > 0 && start < kLargestVolume && std::isfinite(step) &&
          std::fabs(step) >= 0x1p-40 * start)) {
        while (!StepByStep(f, step, INT_MAX, at, a, b)) {
        }
        return;
    }
    int stepped = 0;  // blocks stepped since the last useful proof; doubles each time
    // A root a few blocks ahead is found sooner by stepping than by proofs.
    const double tangent = StepsToTangentRoot(f, start, at.fx, step);
    if (tangent >= 0 && tangent < 4 * kUsefulReach) {
        const int blocks = 1 + static_cast<int>(3 * tangent) / Region3Isotherm::kBlock;
        if (StepByStep(f, step, blocks, at, a, b)) return;
    }
    MarchVolumes volumes(start, step);
    volumes.MoveTo(at.i);
    bool tryProof = true;
    double rootAhead = NAN;  // where the last expansion put the root
    for (;;) {
        double previous = 0;
        double x = 0;
        // Within a block's steps of the expected root, stepping is cheaper than a proof.
        if (std::fabs(at.x - rootAhead) < kUsefulReach * std::fabs(step)) tryProof = false;
        const std::int64_t n =
            tryProof ? ProvedAhead(f, volumes, at, step, previous, x, rootAhead) : 0;
        if (n == 0) {
            if (StepByStep(f, step, 1 << std::min(stepped, 6), at, a, b)) return;
            ++stepped;
            tryProof = true;
            volumes.MoveTo(at.i);
            continue;
        }
        tryProof = n >= kUsefulReach;
        if (tryProof) stepped = 0;
        // Pairs up to at.i + n keep the sign; pair at.i + n + 1 is tested as the march tests it.
        const std::int64_t next = at.i + n + 1;
        const double fx = f.UncheckedResidual(x);
        if (!std::isfinite(fx)) f.RaiseFault(x);
        if (next > kMarchLimit) Halt();
        const bool changes = std::fabs(fx) >= kTinyResidual
                                 ? (at.fx > 0) != (fx > 0)
                                 : f.UncheckedResidual(previous) * fx < 0;
        if (changes) {
            a = previous;
            b = x;
            return;
        }
        volumes.MoveTo(next);
        at = Position{next, x, fx};
    }
}

}  // namespace orvanta::if97
