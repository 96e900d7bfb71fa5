// The region-3 pressure residual along one isotherm, for the density search.
//
// At a fixed temperature every term I·n·τ^J of δ·φδ is a constant, so the terms
// fold into one coefficient per power of δ and the residual becomes a short
// polynomial. It agrees with FKR_VT term by term to rounding (a few units in
// the last place); the march evaluates it for a block of volumes at once, so
// the evaluations overlap in the processor.
#pragma once

#include "water/if97_tables.h"
#include "water/power_table.h"

namespace orvanta::if97 {

class Region3Isotherm {
public:
    static constexpr int kBlock = 8;                                 // volumes per evaluation block
    static constexpr int kPowers = MaxExponent(kRegion3, &Term::I);  // δ^0 … δ^(Imax − 1)
    using TauPowers = ORVANTA_POWERS_FOR(kRegion3, &Term::J, 0);

    Region3Isotherm(double p, double t);

    // FKR_VT(v, t; p), raising ArithmeticFault where the plain form would.
    double Residual(double v) const;

    // The same operations without the traps: a non-finite value is left for the
    // caller, who then calls RaiseFault. Finite exactly where Residual raises nothing.
    double UncheckedResidual(double v) const {
        const double delta = (1.0 / v) / kRhoc;
        return delta * (kRegion3Log / delta + Polynomial(delta)) - k_ * v;
    }

    // Σ c_k·δ^k by Horner's rule, highest power first.
    double Polynomial(double delta) const {
        double poly = c_[kPowers - 1];
        ForEachExponent<0, kPowers - 2>([&](auto m) { poly = poly * delta + c_[kPowers - 2 - m]; });
        return poly;
    }

    // Polynomial(δ) and its derivative by the same Horner steps, for estimates
    // of a root (Newton's method, the tangent).
    void PolynomialAndSlope(double delta, double& poly, double& slope) const {
        poly = c_[kPowers - 1];
        slope = 0;
        ForEachExponent<0, kPowers - 2>([&](auto m) {
            slope = slope * delta + poly;
            poly = poly * delta + c_[kPowers - 2 - m];
        });
    }

    // The residual as a function of δ, n1 + δ·Polynomial(δ) − κ/(ρc·δ), and its
    // derivative, for Newton's method.
    void ValueAndSlopeInDelta(double delta, double& value, double& slope) const {
        double p = 0;
        double dp = 0;
        PolynomialAndSlope(delta, p, dp);
        const double pressure = k_ / kRhoc;  // κ·v = pressure/δ
        value = kRegion3Log + delta * p - pressure / delta;
        slope = p + delta * dp + pressure / (delta * delta);
    }

    // Residuals of kBlock volumes; non-finite values are left for the caller.
    void Residuals(const double* v, double* f) const;

    // Raises the fault that FKR_VT raises at v (called for a non-finite residual).
    [[noreturn]] void RaiseFault(double v) const;

    // The residual is kRegion3Log + Σ coefficient(k)·δ^(k+1) − pressureTerm()·v.
    double coefficient(int k) const { return c_[k]; }
    double pressureTerm() const { return k_; }

    // τ = Tc/T and its powers as the region-3 sums form them, for the enthalpy.
    const TauPowers& tauPowers() const { return tauPowers_; }

private:
    TauPowers tauPowers_;
    double c_[kPowers];  // Σ I·n·τ^J over the terms with I − 1 = k
    double k_;           // 1000·p / (R·T)
};

}  // namespace orvanta::if97
