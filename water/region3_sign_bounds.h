// Where the region-3 residual of one isotherm has a known sign, proved from a
// Taylor expansion in δ and a bound on every rounding error, so that the
// density search may skip evaluating it there and still decide exactly as if
// it had evaluated it.
//
// The residual is f(v) = n1 + Q(δ) − κ·v, Q(δ) = Σ c_k·δ^(k+1), δ = 1/(ρc·v).
// - Its computed value (Region3Isotherm) lies within 45 units of roundoff
//   (u = 2^-53) times A = |n1| + Σ |c_k|·δ^(k+1) + κ·v of the exact value: the
//   longest path through the Horner evaluation rounds 45 times.
// - Q is a polynomial, so it equals its Taylor expansion about any δc exactly.
//   The expansion's coefficients, formed by repeated Horner steps, carry at
//   most 22 roundings each: together within 22·u·Σ |c_k|·(δc + |y|)^(k+1) at
//   δ = δc + y.
// - κ·v = K/δ with K = κ/ρc, and −K/(δc + y) = −K/δc + K·y/δc² − K·y²/δc³ +
//   K·y³/(δc³·(δc + y)) exactly.
// The bounds use 64·u and 32·u for the first two and round every bound outwards.
// Within 2^-20·δc of δc a tighter bound holds: the running error bound of the
// Horner evaluation at δc (the first pass of the Taylor shift, whose partial
// sums are those of the residual's own evaluation), which moves by a relative
// 2^-15 at most across that neighbourhood, plus a few roundings of the sums
// around it.
#pragma once

#include "water/region3_isotherm.h"

namespace orvanta::if97 {

// Certified residuals are at least this large, so that a product of two of
// them, or of one and an evaluated residual that is not tiny, cannot underflow.
inline constexpr double kSignMargin = 0x1p-500;

// The proofs are made for densities of this range only: wider than region 3 by
// far, narrow enough that no sum of the residual comes near an overflow.
inline constexpr double kLowestDelta = 1e-8;
inline constexpr double kHighestDelta = 1e4;
// And for volumes below this one, so that no sum or end test of the search overflows.
inline constexpr double kLargestVolume = 1e300;
inline constexpr double kTinyResidual = 0x1p-500;

// The δ of volume v, rounded up or down: the exact 1/(ρc·v) lies on that side.
double DeltaAbove(double v);
double DeltaBelow(double v);
// The volume of δ, rounded up or down.
double VolumeAbove(double delta);
double VolumeBelow(double delta);

class ResidualExpansion {
public:
    static constexpr int kDegree = Region3Isotherm::kPowers;  // of Q

    // tight: also sum the running error bound that TightBounds needs.
    ResidualExpansion(const Region3Isotherm& f, double centre, bool tight = false);

    double value() const { return value_; }  // the residual at δc, computed
    double slope() const { return slope_; }  // d/dδ, computed

    // Where the quadratic value() + slope()·y + G2·y² first reaches zero in
    // direction (+1: y > 0), as |y|; infinity if it does not. An estimate only.
    double RootAhead(int direction) const;

    // Bounds for δ = δc + y with y in [low, high], low <= 0 <= high, low > −δc.
    struct Bounds {
        double rounding;      // of a computed residual: 64·u·A at its largest
        double model;         // of value() and of the coefficients: 32·u·A
        double quadratic;     // G2, the exact coefficient of y², computed
        double cubic;         // C with |remainder beyond y²| <= C·|y|³
        double coefficients;  // rounding of slope() and G2 beside b1, b2: e1, e2
        double quadraticRounding;
        double absoluteQ;  // Σ |c_k|·δ^(k+1) at the interval's largest δ
    };
    Bounds Within(double low, double high) const;

    // s·(exact residual at δc + y) lies within [Lower, Upper] for y inside the
    // bounds' interval, s the sign of slope(); the rounding of these sums included.
    double Lower(double y, const Bounds& b) const;
    double Upper(double y, const Bounds& b) const;

    // The rounding bound of a computed residual, and the bound of value() and
    // the coefficients' rounding, for |y| <= TightRadius() only.
    double TightRadius() const { return centre_ * 0x1p-20; }
    struct Tight {
        double rounding;
        double model;
    };
    // absoluteQ: Σ |c_k|·δ^(k+1) at some δ >= δc·(1 + 2^-19). For an expansion made tight.
    Tight TightBounds(double absoluteQ) const;

    // A lower bound of |d residual/dδ| on the interval [δc + low, δc + high], <= 0
    // where none is proved.
    double SlopeBound(double low, double high, const Bounds& b) const;

    // Every double volume whose δ lies in [δc, δc + Y] (direction +1) or in
    // [δc − Y, δc] (direction −1) gives a computed residual of the sign of
    // value() and of magnitude above kSignMargin. Y <= reach; 0 if none is proved.
    double Reach(int direction, double reach) const;

private:
    const Region3Isotherm& f_;
    double centre_;
    double b_[kDegree + 1];  // Taylor coefficients of Q about δc
    double pressure_;        // K/δc: the pressure term κ·v at δc
    double horner_;          // Σ (|p_(k+1)·δc| + |p_k|)·δc^k over the Horner partial sums p_k
    double value_;
    double slope_;
};

// A proof that the residual changes sign once on the interval it was proved
// over, [v1, vMax]: strictly monotone there, with sign signBelow for volumes
// below vBelow and the other sign above vAbove. Volumes in [vBelow, vAbove]
// are not decided.
struct SignWindow {
    double vMax = 0;
    double vBelow = 0, vAbove = 0;
    int signBelow = 0;

    // The proved sign at v inside the interval, 0 where undecided.
    int SignAt(double v) const { return v < vBelow ? signBelow : v > vAbove ? -signBelow : 0; }
};

// Tries to prove a SignWindow over [v1, v2] (0 < v1 <= v2) from an expansion
// about deltaGuess, a close estimate of the root's δ.
bool ProveSignWindow(const Region3Isotherm& f, double v1, double v2, double deltaGuess,
                     SignWindow& window);

}  // namespace orvanta::if97
