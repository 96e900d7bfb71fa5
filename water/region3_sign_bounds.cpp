#include "water/region3_sign_bounds.h"

#include <algorithm>
#include <cmath>

#include "water/if97_tables.h"
#include "water/power_table.h"

namespace orvanta::if97 {

namespace {

constexpr double kRoundoff = 0x1p-53;
constexpr double kResidualRoundings = 64 * kRoundoff;  // >= 45 roundings, and A's own
constexpr double kModelRoundings = 32 * kRoundoff;     // >= 22 of a coefficient + 4 of value()
constexpr double kUp = 1 + 0x1p-50;                    // a few roundings, outwards
constexpr double kDown = 1 - 0x1p-50;
constexpr double kBoundSlack = 1 + 0x1p-40;  // for bounds summed in doubles (< 30 roundings)
constexpr double kSumSlack = 0x1p-50;        // of the magnitudes of a few terms summed

// Σ |c_k|·d^(k+1): the Q part of A at δ = d.
double AbsoluteQ(const Region3Isotherm& f, double d) {
    double s = std::fabs(f.coefficient(Region3Isotherm::kPowers - 1));
    ForEachExponent<0, Region3Isotherm::kPowers - 2>(
        [&](auto m) { s = s * d + std::fabs(f.coefficient(Region3Isotherm::kPowers - 2 - m)); });
    return s * d;
}

}  // namespace

double DeltaAbove(double v) {
    return (1.0 / v) / kRhoc * kUp;
}
double DeltaBelow(double v) {
    return (1.0 / v) / kRhoc * kDown;
}
double VolumeAbove(double delta) {
    return 1.0 / (kRhoc * delta) * kUp;
}
double VolumeBelow(double delta) {
    return 1.0 / (kRhoc * delta) * kDown;
}

ResidualExpansion::ResidualExpansion(const Region3Isotherm& f, double centre, bool tight)
    : f_(f), centre_(centre) {
    double b[kDegree + 1];
    b[0] = 0.0;
    for (int k = 0; k < kDegree; ++k) b[k + 1] = f.coefficient(k);
    // Taylor shift by repeated Horner steps: afterwards b[j] = Q^(j)(δc)/j!. The
    // first pass is Horner's evaluation of Q: b[k+1] becomes the partial sum p_k
    // of the residual's polynomial, whose running error bound is summed on the way.
    double running = 0.0;
    if (tight) {
        ForEachExponent<0, kDegree - 2>([&](auto m) {
            constexpr int j = kDegree - 1 - m;  // p_(j-1) from p_j
            const double product = centre * b[j + 1];
            b[j] += product;
            running = running * centre + (std::fabs(product) + std::fabs(b[j]));
        });
    } else {
        ForEachExponent<0, kDegree - 2>([&](auto m) {
            constexpr int j = kDegree - 1 - m;
            b[j] += centre * b[j + 1];
        });
    }
    b[0] += centre * b[1];
    horner_ = running * kBoundSlack;
    ForEachExponent<1, kDegree - 1>([&](auto i) {
        ForEachExponent<0, kDegree - 1 - i>([&](auto m) {
            constexpr int j = kDegree - 1 - m;
            b[j] += centre * b[j + 1];
        });
    });
    for (int j = 0; j <= kDegree; ++j) b_[j] = b[j];
    pressure_ = f.pressureTerm() / (kRhoc * centre);
    value_ = (kRegion3Log + b_[0]) - pressure_;
    slope_ = b_[1] + pressure_ / centre;
}

double ResidualExpansion::RootAhead(int direction) const {
    // In Y = direction·y: value + L·Y + a·Y² with L = direction·slope, a = G2.
    const double a = b_[2] - pressure_ / (centre_ * centre_);
    const double L = direction * slope_;
    const double c = value_;
    const double discriminant = L * L - 4 * a * c;
    if (discriminant < 0) return INFINITY;
    const double root = std::sqrt(discriminant);
    // The two roots are 2c/(−L ∓ root); the first positive one is wanted.
    const double r1 = 2 * c / (-L - root);
    const double r2 = 2 * c / (-L + root);
    double first = INFINITY;
    if (r1 > 0) first = r1;
    if (r2 > 0 && r2 < first) first = r2;
    return first;
}

// For x with |δ(x) − δc| <= 2^-20·δc, the computed residual's error: the Horner
// bound (its partial sums there are those at δc within a relative 2^-15 of the
// crude sums), δc·|Q'| for the rounding of δ, and a few roundings of n1, of the
// sum n1 + Q and of κ·v, all taken at their largest in the neighbourhood; the
// last term covers every second-order and neighbourhood correction with room.
// The model's: b0 = δc·(Horner's P), within δc·(its running bound) + one
// rounding, then n1 + b0 − K/δc with K/δc rounded twice; the coefficients b1, b2,
// ... add less than 22·u·11·A·|y|/δc there.
ResidualExpansion::Tight ResidualExpansion::TightBounds(double absoluteQ) const {
    const double A = std::fabs(kRegion3Log) + absoluteQ;
    const double volume = VolumeAbove(centre_ * (1 - 0x1p-19));
    const double horner = centre_ * horner_;
    const double n1 = std::fabs(kRegion3Log);
    const double b0 = std::fabs(b_[0]);
    Tight t;
    t.rounding = kRoundoff * (1 + 0x1p-10) *
                 (horner + 4.1 * n1 + 2.1 * centre_ * std::fabs(b_[1]) + 3.1 * b0 +
                  2.1 * f_.pressureTerm() * volume + 0x1p-6 * A);
    t.model =
        kRoundoff * (1 + 0x1p-10) * (horner + 3.1 * b0 + 2.1 * n1 + 3.1 * pressure_ + 0x1p-6 * A);
    return t;
}

// A is largest at the interval's largest δ for its sum and at its smallest δ
// (largest volume) for κ·v; A's own rounding (a few dozen units) is far inside
// the margin between 45 and 64 roundings.
ResidualExpansion::Bounds ResidualExpansion::Within(double low, double high) const {
    const double radius = std::max(-low, high);
    const double nearest = (centre_ + low) * kDown;
    const double absoluteQ = AbsoluteQ(f_, centre_ + radius);
    const double A = std::fabs(kRegion3Log) + absoluteQ + f_.pressureTerm() * VolumeAbove(nearest);
    Bounds b;
    b.absoluteQ = absoluteQ;
    b.rounding = kResidualRoundings * A;
    b.model = kModelRoundings * A;
    const double squared = pressure_ / (centre_ * centre_);  // K/δc³
    b.quadratic = b_[2] - squared;
    double s = std::fabs(b_[kDegree]);
    for (int j = kDegree - 1; j >= 3; --j) s = s * radius + std::fabs(b_[j]);
    b.cubic = (s + squared * kUp / nearest) * kBoundSlack;
    b.coefficients = 0x1p-50 * (pressure_ / centre_ + std::fabs(slope_));
    b.quadraticRounding = 0x1p-50 * (std::fabs(b_[2]) + squared);
    return b;
}

double ResidualExpansion::Lower(double y, const Bounds& b) const {
    const double s = slope_ >= 0 ? 1.0 : -1.0;
    const double terms[] = {s * value_, std::fabs(slope_) * y, s * b.quadratic * y * y};
    const double errors = b.coefficients * std::fabs(y) + b.quadraticRounding * y * y +
                          b.cubic * std::fabs(y) * y * y + b.model;
    const double sum = terms[0] + terms[1] + terms[2] - errors;
    return sum -
           kSumSlack * (std::fabs(terms[0]) + std::fabs(terms[1]) + std::fabs(terms[2]) + errors);
}

double ResidualExpansion::Upper(double y, const Bounds& b) const {
    const double s = slope_ >= 0 ? 1.0 : -1.0;
    const double terms[] = {s * value_, std::fabs(slope_) * y, s * b.quadratic * y * y};
    const double errors = b.coefficients * std::fabs(y) + b.quadraticRounding * y * y +
                          b.cubic * std::fabs(y) * y * y + b.model;
    const double sum = terms[0] + terms[1] + terms[2] + errors;
    return sum +
           kSumSlack * (std::fabs(terms[0]) + std::fabs(terms[1]) + std::fabs(terms[2]) + errors);
}

// |slope| less the variation of the derivative on the interval: Σ_{j>=2} j·|b_j|·ρ^(j-1),
// the coefficients' rounding (22·u·Σ (k+1)·|c_k|·(δc + ρ)^k <= 11/(δc + ρ) times the Q
// part of A there), and the change of K/δ² from δc.
double ResidualExpansion::SlopeBound(double low, double high, const Bounds& b) const {
    const double radius = std::max(-low, high);
    double s = kDegree * std::fabs(b_[kDegree]);
    for (int j = kDegree - 1; j >= 2; --j) s = s * radius + j * std::fabs(b_[j]);
    s *= radius;
    const double far = centre_ + radius;
    const double coefficients = kModelRoundings * kDegree * b.absoluteQ / (far * kDown);
    const double inner = centre_ / ((centre_ + low) * kDown);  // >= 1
    const double outer = centre_ / (centre_ + high);           // <= 1
    const double change = std::max(inner * inner - 1, 1 - outer * outer) * kUp + 0x1p-48;
    const double inverse = pressure_ / centre_ * change;
    const double rounding = 0x1p-50 * (pressure_ / centre_ + std::fabs(slope_));
    return std::fabs(slope_) - rounding - (s + coefficients + inverse) * kBoundSlack;
}

// With σ the sign of value() and Y = direction·y >= 0, σ·residual is at least
//   φ(Y) = F + L·Y + a·Y² − C·Y³,  F = |value| − the rounding and model bounds,
//   L = σ·direction·slope − e1,  a = σ·G2 − e2,
// so the residual keeps its sign up to the first positive root of φ. φ is a
// cubic: its least value on [0, Y] is at 0, at Y or at a root of φ'.
double ResidualExpansion::Reach(int direction, double reach) const {
    if (!(reach > 0) || value_ == 0) return 0;
    const double low = direction > 0 ? 0.0 : -reach;
    const double high = direction > 0 ? reach : 0.0;
    const Bounds b = Within(low, high);
    const double sigma = value_ > 0 ? 1.0 : -1.0;
    const double M = b.model + b.rounding;
    const double F = std::fabs(value_) - M - kSignMargin - kSumSlack * (std::fabs(value_) + M);
    if (!(F > 0)) return 0;
    const double L = sigma * direction * slope_ - b.coefficients;
    const double a = sigma * b.quadratic - b.quadraticRounding;
    const double C = b.cubic;
    // The rounding of φ's few operations, at its largest on [0, reach].
    const double slack =
        kSumSlack * (F + reach * (std::fabs(L) + reach * (std::fabs(a) + reach * C)));
    const double G = F - slack;
    const auto phi = [&](double x) { return G + x * (L + x * (a - C * x)); };
    // Roots of φ' = L + 2a·Y − 3C·Y² (where real): the candidates for a least value.
    double critical[2] = {-1, -1};
    const double discriminant = a * a + 3 * C * L;
    if (C > 0 && discriminant >= 0) {
        const double root = std::sqrt(discriminant);
        critical[0] = (a - root) / (3 * C);
        critical[1] = (a + root) / (3 * C);
    } else if (C == 0 && a != 0) {
        critical[0] = -L / (2 * a);
    }
    const auto positiveUpTo = [&](double Y) {
        if (!(phi(Y) > 0)) return false;
        for (double x : critical)
            if (x > 0 && x < Y && !(phi(x) > 0)) return false;
        return true;
    };
    if (positiveUpTo(reach)) return reach;
    // Between 0 and the first critical point, then between the two, φ is
    // monotone: the first root lies in the first of these pieces whose end
    // value is not positive, and bisection on φ alone finds it there.
    double good = 0;
    double bad = reach;
    for (double x : critical) {
        if (!(x > 0 && x < reach)) continue;
        if (!(phi(x) > 0)) {
            bad = x;
            break;
        }
        good = x;
    }
    for (int steps = 0; steps < 5; ++steps) {
        const double middle = (good + bad) / 2;
        (phi(middle) > 0 ? good : bad) = middle;
    }
    return good > 0 && positiveUpTo(good) ? good : 0;
}

bool ProveSignWindow(const Region3Isotherm& f, double v1, double v2, double deltaGuess,
                     SignWindow& window) {
    if (!(v1 > 0 && v1 <= v2)) return false;
    const double highest = DeltaAbove(v1);  // δ(v) lies in [lowest, highest] on [v1, v2]
    const double lowest = DeltaBelow(v2);
    const double centre = std::clamp(deltaGuess, lowest, highest);
    if (!(highest <= 1.5 * centre && lowest >= 0.5 * centre)) return false;
    const double above = highest - centre;  // exact: both within 2x of centre
    const double below = lowest - centre;
    const ResidualExpansion e(f, centre, true);
    const ResidualExpansion::Bounds whole = e.Within(below, above);
    if (!(e.SlopeBound(below, above, whole) > 0)) return false;  // strictly monotone there
    const double slope = std::fabs(e.slope());
    const double wide = whole.rounding + kSignMargin;
    // The window is centred on the root of the quadratic, which leaves only the
    // cubic remainder to the bounds.
    const int toward = (e.value() > 0) == (e.slope() > 0) ? -1 : 1;  // where |residual| falls
    const double ahead = e.RootAhead(toward);
    const double yCentre = ahead < 0.5 * centre ? toward * ahead : -e.value() / e.slope();

    // Inside radius r of the centre the window is decided with r's (smaller)
    // bounds, and within TightRadius with the tight ones; beyond, out to the
    // interval's ends, by monotonicity from the edge of each zone, where the
    // residual must clear the rounding bound of the next zone.
    const double r = std::min(std::max(-below, above), 2 * std::fabs(yCentre) + 8 * wide / slope);
    // On a narrow interval the whole interval's bounds are hardly looser than r's.
    const bool narrow = std::max(-below, above) <= centre * 0x1p-6;
    const ResidualExpansion::Bounds near =
        narrow ? whole : e.Within(std::max(below, -r), std::min(above, r));
    const double local = near.rounding + kSignMargin;
    const double t = std::min(r, e.TightRadius());
    // The whole interval reaches at least 2^-19·δc beyond δc (its width is far
    // above that wherever the tight bounds matter); else the bounds are merely looser.
    const double tightQ =
        above >= centre * 0x1p-19 ? whole.absoluteQ : AbsoluteQ(f, centre * (1 + 0x1p-19));
    const ResidualExpansion::Tight tightBounds = e.TightBounds(tightQ);
    const double tightRounding = tightBounds.rounding + kSignMargin;
    ResidualExpansion::Bounds tight = near;
    tight.model = tightBounds.model;
    const bool tightZone = e.Lower(t, near) > local && e.Upper(-t, near) < -local;
    const double cubic = near.cubic * std::fabs(yCentre) * yCentre * yCentre;
    for (int zone = tightZone ? 0 : 1; zone < 2; ++zone) {
        const ResidualExpansion::Bounds& b = zone == 0 ? tight : near;
        const double edge = zone == 0 ? t : r;  // the zone's radius
        const double bound = zone == 0 ? tightRounding : local;
        double h = 1.25 * (b.model + bound + cubic) / slope;
        for (int tries = 0; tries < 4; ++tries, h *= 2) {
            const double up = centre + (yCentre + h);  // beyond, the residual has slope's sign
            const double down = centre + (yCentre - h);
            const double yUp = up - centre;  // exact: both within 2x of centre
            const double yDown = down - centre;
            if (!(yUp <= std::min(above, edge) && yDown >= std::max(below, -edge))) break;
            if (!(e.Lower(yUp, b) > bound && e.Upper(yDown, b) < -bound)) continue;
            if (r < above && !(e.Lower(r, near) > wide)) return false;
            if (-r > below && !(e.Upper(-r, near) < -wide)) return false;
            window.vMax = v2;
            window.vBelow = VolumeBelow(up);  // smaller volumes: larger δ than `up`
            window.vAbove = VolumeAbove(down);
            window.signBelow = e.slope() > 0 ? 1 : -1;
            return true;
        }
    }
    return false;
}

}  // namespace orvanta::if97
