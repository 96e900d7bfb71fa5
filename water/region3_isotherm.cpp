/*
 * Folds the region-3 terms into one coefficient per power of δ for a fixed temperature, together
 * with κ. It then evaluates the residual three ways: unchecked over a block of volumes, checked
 * for a single volume, and through RaiseFault, which reruns the checked form so that a non-finite
 * block value raises its trap.
 */
#include "water/region3_isotherm.h"

#include <cmath>

#include "common/checked_math.h"
#include "water/power_table.h"
#include "water/water.h"

namespace orvanta::if97 {

Region3Isotherm::Region3Isotherm(double p, double t) : tauPowers_(Div(kTc, t + kKelvinOffset)) {
    const TauPowers& b = tauPowers_;
    for (double& c : c_) c = 0.0;
    ForEachTerm<kRegion3>([&](const Term& x) {
        // The index is I − 1 because the residual multiplies the polynomial by δ once more, so
        // c_[k] ends up on δ^(k+1).
        if (x.I > 0) c_[x.I - 1] += x.I * x.n * b(x.J);  // terms without δ drop out of δ·φδ
    });
    k_ = Div(kKPaPerMPa * p, R_WATER * (t + kKelvinOffset));
}

void Region3Isotherm::Residuals(const double* v, double* f) const {
    double delta[kBlock];
    double poly[kBlock];
    for (int i = 0; i < kBlock; ++i) delta[i] = (1.0 / v[i]) / kRhoc;
    for (int i = 0; i < kBlock; ++i) poly[i] = c_[kPowers - 1];
    for (int k = kPowers - 2; k >= 0; --k)
        for (int i = 0; i < kBlock; ++i) poly[i] = poly[i] * delta[i] + c_[k];
    for (int i = 0; i < kBlock; ++i)
        f[i] = delta[i] * (kRegion3Log / delta[i] + poly[i]) - k_ * v[i];
}

double Region3Isotherm::Residual(double v) const {
    const double delta = Div(Div(1.0, v), kRhoc);  // the operations of UncheckedResidual
    return CheckSum(delta * (Div(kRegion3Log, delta) + Polynomial(delta)) - k_ * v);
}

void Region3Isotherm::RaiseFault(double v) const {
    Residual(v);  // raises: the block gave a non-finite value here
    // This is reached only if the checked form trapped nothing at v, and the fault is then
    // reported as an overflow.
    RaiseArithmeticFault(ArithmeticFaultKind::Overflow);
}

}  // namespace orvanta::if97
