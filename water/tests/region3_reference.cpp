#include "water/tests/region3_reference.h"

#include <cmath>
#include <string>

#include "common/checked_math.h"
#include "common/errors.h"
#include "common/format.h"
#include "water/if97_tables.h"
#include "water/region_bounds.h"
#include "water/region_names.h"
#include "water/water.h"

namespace orvanta::region3_reference {

namespace {

using if97::kKelvinOffset;
using if97::kRegion3;
using if97::kRegion3Log;
using if97::kRhoc;
using if97::kT13Celsius;
using if97::kTc;
using if97::Term;

constexpr int kMarchLimit = 10000;
constexpr int kBisectionLimit = 100000;
constexpr double kBisectionTolerance = 1e-13;
constexpr double kMarchStep = 0.00001;
constexpr double kOnSaturation = 1e-14;
constexpr int kBlock = 8;
constexpr int kPowers = 11;  // δ^0 … δ^10 in the folded residual

thread_local double lowestAbove350 = INFINITY;

double Reciprocal(double b) {
    return Div(1.0, CheckFinite(b));
}

// x^k for lo <= k <= hi: the products x·x·…, unchecked, and 1 over them for the
// negative k the sum uses, checked in ascending order.
class Powers {
public:
    Powers(double x, int lo, int hi, const bool* negativeUsed) : lo_(lo) {
        const int top = hi > -lo ? hi : -lo;
        double b[64];
        b[0] = 1.0;
        for (int k = 1; k <= top; ++k) b[k] = x * b[k - 1];
        for (int k = 0; k <= hi; ++k) at_[k - lo] = b[k];
        for (int k = 1; k <= -lo; ++k)
            if (negativeUsed[k]) at_[-k - lo] = Reciprocal(b[k]);
    }
    double operator()(int k) const { return at_[k - lo_]; }

private:
    int lo_;
    double at_[80] = {};
};

// The folded residual along one isotherm.
class Isotherm {
public:
    Isotherm(double p, double t) {
        const double T = t + kKelvinOffset;
        const double tau = Div(kTc, T);
        const bool none[64] = {};
        const Powers b(tau, 0, 26, none);
        for (double& c : c_) c = 0.0;
        for (const Term& x : kRegion3)
            if (x.I > 0) c_[x.I - 1] += x.I * x.n * b(x.J);
        k_ = Div(if97::kKPaPerMPa * p, R_WATER * T);
    }

    void Residuals(const double* v, double* f) const {
        for (int i = 0; i < kBlock; ++i) {
            const double delta = (1.0 / v[i]) / kRhoc;
            double poly = c_[kPowers - 1];
            for (int k = kPowers - 2; k >= 0; --k) poly = poly * delta + c_[k];
            f[i] = delta * (kRegion3Log / delta + poly) - k_ * v[i];
        }
    }

    double Residual(double v) const {
        const double delta = Div(Div(1.0, v), kRhoc);
        double poly = c_[kPowers - 1];
        for (int k = kPowers - 2; k >= 0; --k) poly = poly * delta + c_[k];
        return CheckSum(delta * (Div(kRegion3Log, delta) + poly) - k_ * v);
    }

    [[noreturn]] void RaiseFault(double v) const {
        Residual(v);
        RaiseArithmeticFault(ArithmeticFaultKind::Overflow);
    }

private:
    double c_[kPowers];
    double k_;
};

void March(const Isotherm& f, double start, double step, double& a, double& b) {
    double x[kBlock + 1];
    double fx[kBlock + 1];
    x[0] = start;
    fx[0] = f.Residual(start);
    for (int k = 0;;) {
        for (int i = 1; i <= kBlock; ++i) x[i] = x[i - 1] + step;
        f.Residuals(x + 1, fx + 1);
        for (int i = 1; i <= kBlock; ++i) {
            ++k;
            if (!std::isfinite(fx[i])) f.RaiseFault(x[i]);
            if (k > kMarchLimit)
                throw CalculationError(StopCode::WaterNoConvergence, "halt  в vkr2");
            if (fx[i - 1] * fx[i] < 0) {
                a = x[i - 1];
                b = x[i];
                return;
            }
        }
        x[0] = x[kBlock];
        fx[0] = fx[kBlock];
    }
}

double Bisect(const Isotherm& f, double va, double vb) {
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
        if (k > kBisectionLimit)
            throw CalculationError(StopCode::WaterNoConvergence, "НЕСХОДЯЩИЙСЯ ПРОЦЕСС В (VKR_PT)");
        if (r < kBisectionTolerance) return (lo + hi) / 2;
    }
}

double DeltaPhiDelta(double delta, double tau) {
    const bool deltaNegatives[64] = {false, true};
    const bool none[64] = {};
    const Powers d(delta, -1, 10, deltaNegatives);
    const Powers b(tau, 0, 26, none);
    double S = Div(kRegion3Log, delta);
    for (const Term& x : kRegion3) S += x.I * x.n * d(x.I - 1) * b(x.J);
    return CheckSum(delta * S);
}

double TauPhiTau(double delta, double tau) {
    const bool tauNegatives[64] = {false, true};
    const bool none[64] = {};
    const Powers d(delta, 0, 11, none);
    const Powers b(tau, -1, 25, tauNegatives);
    double S = 0.0;
    for (const Term& x : kRegion3) S += x.n * d(x.I) * x.J * b(x.J - 1);
    return CheckSum(tau * S);
}

void Volumes(const Isotherm& f, double p, double t, double TB, double& vLiquid, double& vVapour) {
    if (p > PKR) {
        const double vapour = VP_PT(p, TB);  // the compiled order of the two starts
        const double liquid = VW1_PT(p, kT13Celsius);
        vLiquid = vVapour = Bisect(f, liquid, vapour);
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

}  // namespace

void vkr2(double start, double step, double p, double t, double& a, double& b) {
    March(Isotherm(p, t), start, step, a, b);
}

double VKR_PT(double va, double vb, double p, double t) {
    return Bisect(Isotherm(p, t), va, vb);
}

void VKR12_PT(double p, double t, double& vLiquid, double& vVapour) {
    const double TB = TB23_P(p);
    Volumes(Isotherm(p, t), p, t, TB, vLiquid, vVapour);
}

double LowestTemperatureAbove350() {
    return lowestAbove350;
}

void ForgetTemperatures() {
    lowestAbove350 = INFINITY;
}

double HKR_PT(double p, double t, int side) {
    if (t > kT13Celsius && t < lowestAbove350) lowestAbove350 = t;
    if (side != kLiquidSide && side != kVapourSide)
        throw CalculationError(StopCode::BadArgument,
                               "HKR_PT: the side must be 1 (liquid) or 2 (vapour)");
    double vLiquid = 0.0;
    double vVapour = 0.0;
    VKR12_PT(p, t, vLiquid, vVapour);
    const double v = side == kLiquidSide ? vLiquid : vVapour;
    const double T = t + kKelvinOffset;
    const double delta = Div(Div(1.0, v), kRhoc);
    const double tau = Div(kTc, T);
    const double tauPart = TauPhiTau(delta, tau);  // the compiled order of the two sums
    const double deltaPart = DeltaPhiDelta(delta, tau);
    return CheckSum(T * R_WATER * (tauPart + deltaPart));
}

double H_PT(double p, double t) {
    RegionCode code = kRegionOutOfRange;
    RegionName name;
    REG_PT(p, t, code, name);
    switch (code) {
        case kRegionLiquid:
            return HW_PT(p, t);  // its guard holds where REG_PT says liquid
        case kRegionSteam:
            return HP_PT(p, t);
        case kRegionNearCritical:
        case kRegionNearCriticalLiquid:
            return HKR_PT(p, t, kLiquidSide);
        case kRegionNearCriticalVapour:
            return HKR_PT(p, t, kVapourSide);
        case kRegionSaturation:
            throw CalculationError(StopCode::SaturationLine, "Вы попали на линию насыщения (h_pt)");
        case kRegionHighTemperature:
            return H5_PT(p, t);
        default:
            throw CalculationError(StopCode::NoRegionOfState,
                                   "H_PT: no region of state for p = " + FormatShortest(p) +
                                       " MPa, t = " + FormatShortest(t) + " °C");
    }
}

double HSW_P(double p) {
    if (p > PKR)
        throw CalculationError(StopCode::NoSaturation,
                               "При данном давлении нет состояния насыщения (HSW_P)");
    const double ts = TS_P(p);
    return ts > kT13Celsius ? HKR_PT(p, ts, kLiquidSide) : HW_PT(p, ts);
}

double HSP_P(double p) {
    if (p > PKR)
        throw CalculationError(StopCode::NoSaturation,
                               "При данном давлении нет состояния насыщения (HSP_P)");
    const double ts = TS_P(p);
    return ts > kT13Celsius ? HKR_PT(p, ts, kVapourSide) : HP_PT(p, ts);
}

namespace {

struct Point {
    double t;
    double h;
};

double Interpolate(const Point& L, const Point& R, double h) {
    return L.t + Div((R.t - L.t) * (h - L.h), R.h - L.h);
}

// REG_PH's rules with this file's enthalpies.
RegionCode RegionPH(double p, double h) {
    if (p > if97::kPMax || p < 0.000999999999 || h < -0.0000000000001 || h > 4642.8000000001)
        throw CalculationError(StopCode::PressureEnthalpyRange,
                               "ЗАДАННЫЕ P И H ЗА ПРЕДЕЛАМИ ДОПУСТИМЫХ ЗНАЧЕНИЙ:");
    RegionCode code = kRegionOutOfRange;
    const double h350 = H_PT(p, kT13Celsius);
    double hs2 = 0.0;
    double hs1 = 0.0;
    if (p < PKR) {
        hs2 = HSP_P(p);
        hs1 = HSW_P(p);
    }
    if (p < PKR && hs1 < h && h < hs2) code = kRegionWetSteam;
    if ((p <= if97::kP13 && h <= hs1) || (p > if97::kP13 && h <= h350)) code = kRegionLiquid;
    if (p <= if97::kP2ab && h >= hs2) code = kRegionSteam2a;
    if (if97::kP2ab < p && p <= if97::kP2bc && h >= hs2) code = kRegionSteam2b;
    const double pB2bc = PB2C_H(h);
    if (if97::kP2bc < p && p <= pB2bc && h > HB2C_P(p)) code = kRegionSteam2b;
    if (pB2bc < p && p <= if97::kP13 && h > hs2) code = kRegionSteam2c;
    if (p > if97::kP13 && h <= HB2C_P(p)) {
        const double tB = TB23_P(p) - kKelvinOffset;
        const double hB = H_PT(p, tB);
        if (h > hB) code = kRegionSteam2c;
        if (h350 < h && h <= hB) code = kRegionNearCritical;
    }
    if (p < PKR && (h == hs2 || h == hs1)) code = kRegionSaturation;
    return code;
}

}  // namespace

double T_PH3(double p, double h) {
    const double tB = TB23_P(p) - kKelvinOffset;
    Point L{kT13Celsius, H_PT(p, kT13Celsius)};
    Point R{tB, H_PT(p, tB)};
    if (p > PKR) {
        for (int k = 1;; ++k) {
            const double t = Interpolate(L, R, h);
            const double hx = H_PT(p, t);
            const double r = Div(h - hx, h);
            (r >= 0 ? R : L) = Point{t, hx};
            if (k > 20000)
                throw CalculationError(StopCode::WaterNoConvergence, "Функция T_PH3 не сходится");
            if (std::fabs(r) < 0.00001) return t;
        }
    }
    const double hs1 = HSW_P(p);
    const double hs2 = HSP_P(p);
    if (h < hs1) R = Point{TS_P(p), hs1};
    if (h > hs2) L = Point{TS_P(p), hs2};
    if (hs1 < h && h < hs2) return TS_P(p);
    for (int k = 1;; ++k) {
        const double t = Interpolate(L, R, h);
        const double hx = H_PT(p, t);
        const double r = std::fabs(Div(h - hx, h));
        (hx >= h ? R : L) = Point{t, hx};
        if (k > 20000)
            throw CalculationError(StopCode::WaterNoConvergence, "Функция T_PH3 не сходится");
        if (r < 0.00001) return t;
    }
}

double T_PH(double p, double h) {
    switch (RegionPH(p, h)) {
        case kRegionWetSteam:
            return TS_P(p);
        case kRegionLiquid:
            return TW_PH(p, h);
        case kRegionSteam2a:
            return TP2A_PH(p, h);
        case kRegionSteam2b:
            return TP2B_PH(p, h);
        case kRegionSteam2c:
            return TP2C_PH(p, h);
        case kRegionNearCritical:
            return T_PH3(p, h);
        case kRegionSaturation:
            throw CalculationError(StopCode::SaturationLine, "ВЫ ПОПАЛИ НА ЛИНИЮ НАСЫЩЕНИЯ (T_PH)");
        default:
            throw CalculationError(StopCode::NoRegionOfState,
                                   "T_PH: no region of state for p = " + FormatShortest(p) +
                                       " MPa, h = " + FormatShortest(h) + " kJ/kg");
    }
}

}  // namespace orvanta::region3_reference
