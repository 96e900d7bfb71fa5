// The region-3 pressure residual along one isotherm, for the density search.
//
// At a fixed temperature every term I·n·τ^J of δ·φδ is a constant, so the terms
// fold into one coefficient per power of δ and the residual becomes a short
// polynomial. It agrees with FKR_VT term by term to rounding (a few units in
// the last place); the march evaluates it for a block of volumes at once, so
// the evaluations overlap in the processor.
#pragma once

#include "water/power_table.h"

namespace orvanta::if97 {

class Region3Isotherm {
public:
    static constexpr int kBlock = 8;  // volumes per evaluation block

    Region3Isotherm(double p, double t);

    // FKR_VT(v, t; p), raising ArithmeticFault where the plain form would.
    double Residual(double v) const;

    // Residuals of kBlock volumes; non-finite values are left for the caller.
    void Residuals(const double* v, double* f) const;

    // Raises the fault that FKR_VT raises at v (called for a non-finite residual).
    [[noreturn]] void RaiseFault(double v) const;

private:
    static constexpr int kPowers = MaxExponent(kRegion3, &Term::I);  // δ^0 … δ^(Imax − 1)
    double c_[kPowers];  // Σ I·n·τ^J over the terms with I − 1 = k
    double k_;           // 1000·p / (R·T)
};

}  // namespace orvanta::if97
