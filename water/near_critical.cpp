// IF97 region 3 at a given pressure and temperature: the specific volume is
// found by a march that brackets a root of the pressure residual and a
// bisection inside the bracket; the enthalpy follows from the Helmholtz
// function at that volume.
#include <cmath>

#include "common/checked_math.h"
#include "common/errors.h"
#include "water/power_table.h"
#include "water/region3_isotherm.h"
#include "water/region_bounds.h"
#include "water/water.h"

namespace orvanta {

using if97::kKelvinOffset;
using if97::kRhoc;
using if97::kT13Celsius;
using if97::kTc;
using if97::Region3Isotherm;
using if97::Term;

namespace {

constexpr int kMarchLimit = 10000;
constexpr int kBisectionLimit = 100000;
constexpr double kBisectionTolerance = 1e-13;
constexpr double kMarchStep = 0.00001;   // m³/kg
constexpr double kOnSaturation = 1e-14;  // relative distance from TS_P(p) taken as on the line

// The march of vkr2 on one isotherm. A block of volumes is laid out and
// evaluated at once; the pairs are then tested in order, so the bracket, the
// step count and the faults are those of testing one pair after the other.
void March(const Region3Isotherm& f, double start, double step, double& a, double& b) {
    constexpr int B = Region3Isotherm::kBlock;
    double x[B + 1];
    double fx[B + 1];
    x[0] = start;
    fx[0] = f.Residual(start);
    for (int k = 0;;) {
        for (int i = 1; i <= B; ++i) x[i] = x[i - 1] + step;
        f.Residuals(x + 1, fx + 1);
        for (int i = 1; i <= B; ++i) {
            ++k;
            if (!std::isfinite(fx[i])) f.RaiseFault(x[i]);
            if (k > kMarchLimit) throw CalculationError("halt  в vkr2");
            if (fx[i - 1] * fx[i] < 0) {
                a = x[i - 1];
                b = x[i];
                return;
            }
        }
        x[0] = x[B];
        fx[0] = fx[B];
    }
}

double Bisect(const Region3Isotherm& f, double va, double vb) {
    double lo = va;
    double hi = vb;
    double flo = f.Residual(lo);
    for (int k = 1;; ++k) {
        const double m = (lo + hi) / 2;
        const double fm = f.Residual(m);
        if (flo * fm < 0) {
            hi = m;
        } else {
            lo = m;
            flo = fm;
        }
        const double r = std::fabs(Div(2 * (hi - lo), lo + hi));
        if (k > kBisectionLimit) throw CalculationError("НЕСХОДЯЩИЙСЯ ПРОЦЕСС В (VKR_PT)");
        if (r < kBisectionTolerance) return (lo + hi) / 2;
    }
}

// δ·φδ at δ and τ, term by term.
double DeltaPhiDelta(double delta, double tau) {
    const ORVANTA_POWERS_FOR(if97::kRegion3, &Term::I, -1) d(delta);
    const ORVANTA_POWERS_FOR(if97::kRegion3, &Term::J, 0) b(tau);
    double S = Div(if97::kRegion3Log, delta);
    for (const Term& x : if97::kRegion3) S += x.I * x.n * d(x.I - 1) * b(x.J);
    return CheckSum(delta * S);
}

// τ·φτ at δ and τ, term by term.
double TauPhiTau(double delta, double tau) {
    const ORVANTA_POWERS_FOR(if97::kRegion3, &Term::I, 0) d(delta);
    const ORVANTA_POWERS_FOR(if97::kRegion3, &Term::J, -1) b(tau);
    double S = 0.0;
    for (const Term& x : if97::kRegion3) S += x.n * d(x.I) * x.J * b(x.J - 1);
    return CheckSum(tau * S);
}

}  // namespace

double ZKR_VT(double v, double t) {
    const double delta = Div(Div(1.0, v), kRhoc);
    const double tau = Div(kTc, t + kKelvinOffset);
    return DeltaPhiDelta(delta, tau);
}

double FKR_VT(double v, double t, double p) {
    const double T = t + kKelvinOffset;
    return CheckSum(ZKR_VT(v, t) - Div(if97::kKPaPerMPa * p * v, R_WATER * T));
}

void vkr2(double start, double step, double p, double t, double& a, double& b) {
    March(Region3Isotherm(p, t), start, step, a, b);
}

double VKR_PT(double va, double vb, double p, double t) {
    return Bisect(Region3Isotherm(p, t), va, vb);
}

void VKR12_PT(double p, double t, double& vLiquid, double& vVapour) {
    const double TB = TB23_P(p);  // kelvin, passed on as if it were °C: a far vapour start
    const Region3Isotherm f(p, t);
    if (p > PKR) {
        vLiquid = vVapour = Bisect(f, VW1_PT(p, kT13Celsius), VP_PT(p, TB));
        return;
    }
    double ts = TS_P(p);
    if (std::fabs(Div(ts - t, t)) < kOnSaturation) ts = t;
    double a = 0.0;
    double b = 0.0;
    if (t == ts) {
        March(f, VP_PT(p, TB), -kMarchStep, a, b);
        vVapour = Bisect(f, a, b);
        March(f, VW_PT(p, kT13Celsius), +kMarchStep, a, b);
        vLiquid = Bisect(f, a, b);
    } else if (t < ts) {
        March(f, VW_PT(p, kT13Celsius), +kMarchStep, a, b);
        vLiquid = vVapour = Bisect(f, a, b);
    } else if (t > ts) {
        March(f, VP_PT(p, TB), -kMarchStep, a, b);
        vLiquid = vVapour = Bisect(f, a, b);
    }
}

double HKR_PT(double p, double t, int side) {
    if (side != kLiquidSide && side != kVapourSide)
        throw CalculationError("HKR_PT: the side must be 1 (liquid) or 2 (vapour)");
    double vLiquid = 0.0;
    double vVapour = 0.0;
    VKR12_PT(p, t, vLiquid, vVapour);
    const double v = side == kLiquidSide ? vLiquid : vVapour;
    const double T = t + kKelvinOffset;
    const double delta = Div(Div(1.0, v), kRhoc);
    const double tau = Div(kTc, T);
    return CheckSum(T * R_WATER * (TauPhiTau(delta, tau) + DeltaPhiDelta(delta, tau)));
}

}  // namespace orvanta
