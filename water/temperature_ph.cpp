// Temperature from pressure and enthalpy: T_PH over all regions, and T_PH3,
// which inverts H_PT in region 3 (and beside the saturation line up to PKR) by
// interpolating in enthalpy between two points.
#include <algorithm>
#include <cmath>

#include "common/checked_math.h"
#include "common/errors.h"
#include "common/format.h"
#include "water/region_bounds.h"
#include "water/region_of_state.h"
#include "water/water.h"

namespace orvanta {

namespace {

constexpr int kIterationLimit = 20000;
constexpr double kTolerance = 0.00001;

struct Point {
    double t;
    double h;
};

double Interpolate(const Point& L, const Point& R, double h) {
    return L.t + Div((R.t - L.t) * (h - L.h), R.h - L.h);
}

[[noreturn]] void NotConverging() {
    throw CalculationError(StopCode::WaterNoConvergence, "Функция T_PH3 не сходится");
}

// T_PH3 from its two start points, (350 °C, h350) and (tB, hB).
double Region3Temperature(double p, double h, double h350, double tB, double hB) {
    Point L{if97::kT13Celsius, h350};
    Point R{tB, hB};

    if (p > PKR) {
        // A point at or below the target replaces the upper one: a secant walk.
        for (int k = 1;; ++k) {
            const double t = Interpolate(L, R, h);
            const double hx = H_PT(p, t);
            const double r = Div(h - hx, h);
            (r >= 0 ? R : L) = Point{t, hx};
            if (k > kIterationLimit) NotConverging();
            if (std::fabs(r) < kTolerance) return t;
        }
    }

    const double hs1 = HSW_P(p);
    const double hs2 = HSP_P(p);
    if (h < hs1) R = Point{TS_P(p), hs1};
    if (h > hs2) L = Point{TS_P(p), hs2};
    if (hs1 < h && h < hs2) return TS_P(p);
    // Regula falsi on a true bracket.
    for (int k = 1;; ++k) {
        const double t = Interpolate(L, R, h);
        const double hx = H_PT(p, t);
        const double r = std::fabs(Div(h - hx, h));
        (hx >= h ? R : L) = Point{t, hx};
        if (k > kIterationLimit) NotConverging();
        if (r < kTolerance) return t;
    }
}

// The backward equations err by up to 25 mK (region 1) and 10 mK (region 2)
// against the forward ones, so beside the saturation line they can give a
// temperature of the other phase. Where regions 1 and 2 meet the line (below
// PKR: above it TS_P only extrapolates), a liquid's is taken at most TS_P(p)
// and a vapour's at least.
double LiquidSide(double p, double t) {
    return p < PKR ? std::min(t, TS_P(p)) : t;
}
double VapourSide(double p, double t) {
    return p < PKR ? std::max(t, TS_P(p)) : t;
}

}  // namespace

double T_PH3(double p, double h) {
    const double tB = TB23_P(p) - if97::kKelvinOffset;
    const double h350 = H_PT(p, if97::kT13Celsius);
    const double hB = H_PT(p, tB);
    return Region3Temperature(p, h, h350, tB, hB);
}

double T_PH(double p, double h) {
    const if97::RegionPH region = if97::RegionOfStatePH(p, h);
    switch (region.code) {
        case kRegionWetSteam:
            return TS_P(p);
        case kRegionLiquid:
            return LiquidSide(p, TW_PH(p, h));
        case kRegionSteam2a:
            return VapourSide(p, TP2A_PH(p, h));
        case kRegionSteam2b:
            return VapourSide(p, TP2B_PH(p, h));
        case kRegionSteam2c:
            return VapourSide(p, TP2C_PH(p, h));
        case kRegionNearCritical:  // REG_PH has worked out T_PH3's two start points
            return Region3Temperature(p, h, region.h350, region.tB, region.hB);
        case kRegionSaturation:
            throw CalculationError(StopCode::SaturationLine, "ВЫ ПОПАЛИ НА ЛИНИЮ НАСЫЩЕНИЯ (T_PH)");
        default:
            throw CalculationError(StopCode::NoRegionOfState,
                                   "T_PH: no region of state for p = " + FormatShortest(p) +
                                       " MPa, h = " + FormatShortest(h) + " kJ/kg");
    }
}

}  // namespace orvanta
