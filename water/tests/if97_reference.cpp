#include "water/tests/if97_reference.h"

#include <cmath>
#include <stdexcept>

#include "water/if97_tables.h"
#include "water/water.h"

namespace orvanta::reference {

using if97::kRegion1;
using if97::kRegion2Ideal;
using if97::kRegion2Residual;
using if97::kRegion3;

double HW_PT(double p, double t) {
    const double T = t + 273.15, pi = p / 16.53, tau = 1386 / T;
    double S = 0;
    for (const auto& x : kRegion1)
        S += x.n * POW_XN(7.1 - pi, x.I) * x.J * POW_XN(tau - 1.222, x.J - 1);
    return T * R_WATER * tau * S;
}

double HP_PT(double p, double t) {
    const double T = t + 273.15, pi = p, tau = 540 / T;
    double S0 = 0, Sr = 0;
    for (const auto& x : kRegion2Ideal) S0 += x.J * x.n * POW_XN(tau, x.J - 1);
    for (const auto& x : kRegion2Residual)
        Sr += x.n * POW_XN(pi, x.I) * x.J * POW_XN(tau - 0.5, x.J - 1);
    return T * R_WATER * tau * (Sr + S0);
}

double VW1_PT(double p, double t) {
    const double T = t + 273.15, pi = p / 16.53, tau = 1386 / T;
    double S = 0;
    for (const auto& x : kRegion1)
        S += -x.n * x.I * POW_XN(7.1 - pi, x.I - 1) * POW_XN(tau - 1.222, x.J);
    return T * R_WATER * pi * S / (1000 * p);
}

double VP_PT(double p, double t) {
    const double T = t + 273.15, pi = p, tau = 540 / T;
    double Sr = 0;
    for (const auto& x : kRegion2Residual)
        Sr += x.I * x.n * POW_XN(pi, x.I - 1) * POW_XN(tau - 0.5, x.J);
    return T * R_WATER * pi * (Sr + 1 / pi) / (1000 * p);
}

static double ZKR_VT(double v, double t) {
    const double delta = (1 / v) / 322, tau = 647.096 / (t + 273.15);
    double S = kRegion3[0].n / delta;
    for (int i = 1; i < 40; ++i)
        S += kRegion3[i].I * kRegion3[i].n * POW_XN(delta, kRegion3[i].I - 1) *
             POW_XN(tau, kRegion3[i].J);
    return delta * S;
}

double FKR_VT(double v, double t, double p) {
    return ZKR_VT(v, t) - 1000 * p * v / (R_WATER * (t + 273.15));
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
        vLiquid = vVapour = Bisect(VW1_PT(p, 350), VP_PT(p, TB), p, t);
        return;
    }
    double ts = TS_P(p), a, b;
    if (std::fabs((ts - t) / t) < 1e-14) ts = t;
    if (t >= ts) {
        March(VP_PT(p, TB), -0.00001, p, t, a, b);
        vVapour = Bisect(a, b, p, t);
    }
    if (t <= ts) {
        March(VW1_PT(p, 350), 0.00001, p, t, a, b);
        vLiquid = Bisect(a, b, p, t);
    }
    if (t < ts) vVapour = vLiquid;
    if (t > ts) vLiquid = vVapour;
}

double HKR_PT(double p, double t, int side) {
    double vl, vv;
    VKR12_PT(p, t, vl, vv);
    const double v = side == 1 ? vl : vv;
    const double T = t + 273.15, delta = (1 / v) / 322, tau = 647.096 / T;
    double S = 0;
    for (int i = 1; i < 40; ++i)
        S += kRegion3[i].n * POW_XN(delta, kRegion3[i].I) * kRegion3[i].J *
             POW_XN(tau, kRegion3[i].J - 1);
    return T * R_WATER * (tau * S + ZKR_VT(v, t));
}

double TW_PH(double p, double h) {
    double theta = 0;
    for (const auto& x : if97::kRegion1BackwardTph)
        theta += x.n * POW_XN(p, x.I) * POW_XN(h / 2500 + 1, x.J);
    return theta - 273.15;
}

}  // namespace orvanta::reference
