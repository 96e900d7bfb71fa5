// The bisection inside a bracket. Once the bracket is narrow, a SignWindow
// proves the residual's sign at every volume of it but a few near the root; the
// halvings whose midpoint it decides then cost no evaluation. The midpoints,
// the side kept and the end test are those of the plain bisection throughout.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "common/checked_math.h"
#include "common/errors.h"
#include "water/density_search.h"
#include "water/region3_sign_bounds.h"

namespace orvanta::if97 {

namespace {

constexpr int kWindowAttempts = 4;
// A window is first tried once the bracket is this narrow relative to its ends:
// wider ones seldom prove monotone, and a failed proof costs a dozen halvings.
constexpr double kWindowWidth = 0x1p-6;

// The binary exponent of a positive normal double: x in [2^e, 2^(e+1)).
int Exponent(double x) {
    return static_cast<int>(std::bit_cast<std::uint64_t>(x) >> 52 & 0x7ff) - 1023;
}

[[noreturn]] void NotConverging() {
    throw CalculationError(StopCode::WaterNoConvergence, "НЕСХОДЯЩИЙСЯ ПРОЦЕСС В (VKR_PT)");
}

// Where the bisection stands: the bracket, the residual at lo (or, where it
// was proved and not evaluated, its sign ±1) and the halvings made.
struct State {
    double lo, hi;
    double flo;
    bool floExact;
    int k;
};

// The bisection evaluating every midpoint.
double EveryMidpoint(const Region3Isotherm& f, State s) {
    for (;; ++s.k) {
        const double m = (s.lo + s.hi) / 2;
        const double fm = f.Residual(m);
        if (s.flo * fm < 0) {
            s.hi = m;
        } else {
            s.lo = m;
            s.flo = fm;
        }
        const double r = std::fabs(Div(2 * (s.hi - s.lo), s.lo + s.hi));
        if (s.k > kBisectionLimit) NotConverging();
        if (r < kBisectionTolerance) return (s.lo + s.hi) / 2;
    }
}

// A root estimate in δ for the window's expansion: the secant in volume, then
// one Newton step on the residual as a function of δ. slope gets the derivative
// in δ at the secant's root. The bracket is narrow (kWindowWidth), so the
// secant is close and one step gets inside TightRadius.
double RootDelta(const Region3Isotherm& f, double lo, double flo, double hi, double fhi,
                 double& slope) {
    double v = lo - flo * (hi - lo) / (fhi - flo);
    if (!(v >= std::min(lo, hi) && v <= std::max(lo, hi))) v = (lo + hi) / 2;
    const double delta = (1.0 / v) / kRhoc;
    double value = 0;
    f.ValueAndSlopeInDelta(delta, value, slope);
    const double change = value / slope;
    return std::isfinite(change) ? delta - change : delta;
}

// One halving at midpoint m with fm its residual (fmExact) or proved sign: the
// plain bisection's test flo·fm < 0. A proved sign stands for a residual above
// kSignMargin, so the signs decide unless an evaluated value is tiny.
void Halve(const Region3Isotherm& f, State& s, double m, double fm, bool fmExact) {
    if (!(s.floExact && fmExact) &&
        !(std::fabs(s.flo) >= kTinyResidual && std::fabs(fm) >= kTinyResidual)) {
        if (!s.floExact) s.flo = f.UncheckedResidual(s.lo);
        if (!fmExact) fm = f.UncheckedResidual(m);
        s.floExact = fmExact = true;
    }
    const bool lower = s.floExact && fmExact ? s.flo * fm < 0 : (s.flo > 0) != (fm > 0);
    if (lower) {
        s.hi = m;
    } else {
        s.lo = m;
        s.flo = fm;
        s.floExact = fmExact;
    }
}

// Halvings whose midpoints the window decides, while more than `room` remain
// before the end test could pass: each halving leaves at most half the width
// and one spacing, so `room` halvings keep |hi − lo| above `open`. Stops at the
// first undecided midpoint. belowToLo: the window's lower side has
// lo's sign. Returns the halvings made.
template <bool belowToLo>
int DecidedHalvings(double& lo, double& hi, bool& provedLo, double below, double above, int room) {
    double l = lo;  // in registers through the run
    double h = hi;
    bool proved = false;
    int n = 0;
    for (; n < room; ++n) {
        const double m = (l + h) / 2;
        if (m < below) {
            if (belowToLo) {
                l = m;
                proved = true;
            } else {
                h = m;
            }
        } else if (m > above) {
            if (belowToLo) {
                h = m;
            } else {
                l = m;
                proved = true;
            }
        } else {
            break;
        }
    }
    lo = l;
    hi = h;
    provedLo = provedLo || proved;
    return n;
}

// The halvings once the window is proved; every midpoint lies in [lo, hi],
// inside the window's interval. While flo is a proved sign or a residual that is
// not tiny, a proved midpoint goes to the side its sign says; the other
// halvings go through Halve.
double WithWindow(const Region3Isotherm& f, State s, const SignWindow& window) {
    // While |hi − lo| is above `open`, r = |2·(hi − lo)/(lo + hi)| is above the
    // tolerance for certain (lo, hi <= vMax), and the division is skipped.
    const double open = kBisectionTolerance * window.vMax * (1 + 0x1p-40);
    const double spacing = window.vMax * 0x1p-52;  // of a double at most vMax
    const double below = window.vBelow;
    const double above = window.vAbove;
    const double signBelow = window.signBelow;
    // Halvings that cannot reach the end test: width/2^n − spacing > open for
    // n <= room, as width >= 2^(room + 2)·limit.
    const int limitExponent = Exponent(2 * open + 2 * spacing);
    for (;;) {
        const double width = std::fabs(s.hi - s.lo);
        if (!s.floExact || std::fabs(s.flo) >= kTinyResidual) {
            int room = width > 0 ? Exponent(width) - limitExponent - 2 : 0;
            room = std::clamp(room, 0, kBisectionLimit - s.k);
            const bool belowToLo = (signBelow > 0) == (s.flo > 0);
            bool provedLo = false;
            const int n = belowToLo
                              ? DecidedHalvings<true>(s.lo, s.hi, provedLo, below, above, room)
                              : DecidedHalvings<false>(s.lo, s.hi, provedLo, below, above, room);
            s.k += n;
            if (provedLo) {
                s.flo = belowToLo ? signBelow : -signBelow;  // lo's sign, proved
                s.floExact = false;
            }
            if (n == room && n > 0) continue;  // the halvings near the end, one at a time below
        }
        const double m = (s.lo + s.hi) / 2;
        const bool undecided = !(m < below || m > above);
        double fm = m < below ? signBelow : -signBelow;
        if (undecided) {
            fm = f.UncheckedResidual(m);
            if (!std::isfinite(fm)) f.RaiseFault(m);
        }
        Halve(f, s, m, fm, undecided);
        if (s.k > kBisectionLimit) NotConverging();
        if (std::fabs(s.hi - s.lo) < open &&
            std::fabs(2 * (s.hi - s.lo) / (s.lo + s.hi)) < kBisectionTolerance) {
            return (s.lo + s.hi) / 2;
        }
        ++s.k;
    }
}

}  // namespace

double BisectResidual(const Region3Isotherm& f, double va, double fa, double vb) {
    State s{va, vb, fa, true, 1};
    // Positive, and far from overflow, so that the end test's division cannot trap.
    if (!(va > 0 && vb > 0 && va < kLargestVolume && vb < kLargestVolume))
        return EveryMidpoint(f, s);

    double fhi = f.UncheckedResidual(vb);  // not evaluated by the plain bisection: for estimates
    double tryBelow = std::fabs(vb - va);  // the width at which to try a window next
    // While |hi − lo| is at least this, r >= |hi − lo|/max(lo, hi) is above the
    // tolerance for certain (lo, hi <= max(va, vb)), and the end test cannot pass.
    const double endWidth = kBisectionTolerance * std::max(va, vb) * (1 + 0x1p-40);
    const auto halve = [&] {
        const double m = (s.lo + s.hi) / 2;
        const double fm = f.UncheckedResidual(m);
        if (!std::isfinite(fm)) f.RaiseFault(m);
        if (s.flo * fm < 0) {
            s.hi = m;
            fhi = fm;
        } else {
            s.lo = m;
            s.flo = fm;
        }
    };
    for (int attempts = 0;; ++s.k) {
        const double width = std::fabs(s.hi - s.lo);
        if (attempts < kWindowAttempts && width <= std::min(s.lo, s.hi) * kWindowWidth &&
            width <= tryBelow) {
            ++attempts;
            tryBelow = width / 8;
            SignWindow window;
            bool ok = false;
            if (std::isfinite(fhi) && s.flo != fhi) {
                // Where the secant's slope over the bracket is far from the tangent's at
                // the root, the residual bends too much there for the monotonicity proof.
                double slope = 0;
                const double centre = RootDelta(f, s.lo, s.flo, s.hi, fhi, slope);
                const double secant = (fhi - s.flo) / ((1.0 / s.hi) / kRhoc - (1.0 / s.lo) / kRhoc);
                if (std::fabs(secant - slope) < 0.2 * std::fabs(slope)) {
                    ok = ProveSignWindow(f, std::min(s.lo, s.hi), std::max(s.lo, s.hi), centre,
                                         window);
                } else {
                    --attempts;  // not tried
                }
            }
            if (ok) return WithWindow(f, s, window);
        }
        // This halving, then those after it while the bracket stays wider than
        // both the next window's try and endWidth: between them the tests can
        // neither try a window nor end the search, and are left out.
        const double nextTry = attempts < kWindowAttempts
                                   ? std::min(tryBelow, std::min(s.lo, s.hi) * kWindowWidth)
                                   : 0.0;
        const double wide = std::max(nextTry, endWidth);
        halve();
        while (std::fabs(s.hi - s.lo) > wide && s.k < kBisectionLimit) {
            ++s.k;
            halve();
        }
        const double r = std::fabs(2 * (s.hi - s.lo) / (s.lo + s.hi));
        if (s.k > kBisectionLimit) NotConverging();
        if (r < kBisectionTolerance) return (s.lo + s.hi) / 2;
    }
}

}  // namespace orvanta::if97
