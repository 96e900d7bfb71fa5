#include "water/tests/if97_reference.h"

#include <cmath>
#include <stdexcept>

#include "water/if97_tables.h"
#include "water/region_bounds.h"
#include "water/water.h"

namespace orvanta::reference {

using if97::kKelvinOffset;
using if97::kKPaPerMPa;
using if97::kRegion1;
using if97::kRegion1PiShift;
using if97::kRegion1Pstar;
using if97::kRegion1TauShift;
using if97::kRegion1Tstar;
using if97::kRegion2Ideal;
using if97::kRegion2Pstar;
using if97::kRegion2Residual;
using if97::kRegion2TauShift;
using if97::kRegion2Tstar;
using if97::kRegion3;
using if97::kRegion3Log;
using if97::kRhoc;
using if97::kT13Celsius;
using if97::kTc;

double HW_PT(double p, double t) {
    const double T = t + kKelvinOffset, pi = p / kRegion1Pstar, tau = kRegion1Tstar / T;
    double S = 0;
    for (const auto& x : kRegion1)
        S +=
            x.n * POW_XN(kRegion1PiShift - pi, x.I) * x.J * POW_XN(tau - kRegion1TauShift, x.J - 1);
    return T * R_WATER * tau * S;
}

double HP_PT(double p, double t) {
    const double T = t + kKelvinOffset, pi = p / kRegion2Pstar, tau = kRegion2Tstar / T;
    double S0 = 0, Sr = 0;
    for (const auto& x : kRegion2Ideal) S0 += x.J * x.n * POW_XN(tau, x.J - 1);
    for (const auto& x : kRegion2Residual)
        Sr += x.n * POW_XN(pi, x.I) * x.J * POW_XN(tau - kRegion2TauShift, x.J - 1);
    return T * R_WATER * tau * (Sr + S0);
}

double VW1_PT(double p, double t) {
    const double T = t + kKelvinOffset, pi = p / kRegion1Pstar, tau = kRegion1Tstar / T;
    double S = 0;
    for (const auto& x : kRegion1)
        S += -x.n * x.I * POW_XN(kRegion1PiShift - pi, x.I - 1) *
             POW_XN(tau - kRegion1TauShift, x.J);
    return T * R_WATER * pi * S / (kKPaPerMPa * p);
}

double VP_PT(double p, double t) {
    const double T = t + kKelvinOffset, pi = p / kRegion2Pstar, tau = kRegion2Tstar / T;
    double Sr = 0;
    for (const auto& x : kRegion2Residual)
        Sr += x.I * x.n * POW_XN(pi, x.I - 1) * POW_XN(tau - kRegion2TauShift, x.J);
    return T * R_WATER * pi * (Sr + 1 / pi) / (kKPaPerMPa * p);
}

static double ZKR_VT(double v, double t) {
    const double delta = (1 / v) / kRhoc, tau = kTc / (t + kKelvinOffset);
    double S = kRegion3Log / delta;
    for (const auto& x : kRegion3) S += x.I * x.n * POW_XN(delta, x.I - 1) * POW_XN(tau, x.J);
    return delta * S;
}

double FKR_VT(double v, double t, double p) {
    return ZKR_VT(v, t) - kKPaPerMPa * p * v / (R_WATER * (t + kKelvinOffset));
}

static void March(double start, double step, double p, double t, double& a, double& b) {
    double x = start;
    for (int k = 1;; ++k) {
        a = x;
        x = a + step;
        if (k > 10000) throw std::runtime_error("march");
        if (FKR_VT(a, t, p) * FKR_VT(x, t, p) < 0) {
            b = x;
            return;
        }
    }
}

static double Bisect(double va, double vb, double p, double t) {
    double lo = va, hi = vb;
    for (int k = 1;; ++k) {
        const double m = (lo + hi) / 2;
        if (FKR_VT(lo, t, p) * FKR_VT(m, t, p) < 0)
            hi = m;
        else
            lo = m;
        if (k > 100000) throw std::runtime_error("bisection");
        if (std::fabs(2 * (hi - lo) / (lo + hi)) < 1e-13) return (lo + hi) / 2;
    }
}

void VKR12_PT(double p, double t, double& vLiquid, double& vVapour) {
    const double TB = TB23_P(p);
    if (p > PKR) {
        vLiquid = vVapour = Bisect(VW1_PT(p, kT13Celsius), VP_PT(p, TB), p, t);
        return;
    }
    double ts = TS_P(p), a, b;
    if (std::fabs((ts - t) / t) < 1e-14) ts = t;
    if (t >= ts) {
        March(VP_PT(p, TB), -0.00001, p, t, a, b);
        vVapour = Bisect(a, b, p, t);
    }
    if (t <= ts) {
        March(VW1_PT(p, kT13Celsius), 0.00001, p, t, a, b);
        vLiquid = Bisect(a, b, p, t);
    }
    if (t < ts) vVapour = vLiquid;
    if (t > ts) vLiquid = vVapour;
}

double HKR_PT(double p, double t, int side) {
    double vl, vv;
    VKR12_PT(p, t, vl, vv);
    const double v = side == 1 ? vl : vv;
    const double T = t + kKelvinOffset, delta = (1 / v) / kRhoc, tau = kTc / T;
    double S = 0;
    for (const auto& x : kRegion3) S += x.n * POW_XN(delta, x.I) * x.J * POW_XN(tau, x.J - 1);
    return T * R_WATER * (tau * S + ZKR_VT(v, t));
}

double TW_PH(double p, double h) {
    double theta = 0;
    for (const auto& x : if97::kRegion1BackwardTph)
        theta += x.n * POW_XN(p, x.I) *
                 POW_XN(h / if97::kRegion1BackwardHstar + if97::kRegion1BackwardEtaShift, x.J);
    return theta - kKelvinOffset;
}

}  // namespace orvanta::reference
