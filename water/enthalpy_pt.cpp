// Enthalpy from pressure and temperature: the single-region formulas of IF97
// regions 1, 2 and 5, the saturated enthalpies, and H_PT over all regions.
#include "common/checked_math.h"
#include "common/errors.h"
#include "common/format.h"
#include "water/near_critical_internal.h"
#include "water/power_table.h"
#include "water/region_bounds.h"
#include "water/region_of_state.h"
#include "water/saturation_cache.h"
#include "water/water.h"

namespace orvanta {

using if97::kKelvinOffset;
using if97::kT13Celsius;
using if97::Term;
using if97::Term1;

namespace {

// HW_PT past its guard, for the callers that have just compared t with TS_P(p).
double Region1Enthalpy(double p, double t) {
    const double T = t + kKelvinOffset;
    const double pi = p / if97::kRegion1Pstar;
    const double tau = Div(if97::kRegion1Tstar, T);
    const ORVANTA_POWERS_FOR(if97::kRegion1, &Term::I, 0) a(if97::kRegion1PiShift - pi);
    const ORVANTA_POWERS_FOR(if97::kRegion1, &Term::J, -1) b(tau - if97::kRegion1TauShift);
    const double S = if97::SumInTableOrder<if97::kRegion1>(
        0.0, [&](const Term& x) { return x.n * a(x.I) * x.J * b(x.J - 1); });
    return CheckSum(T * R_WATER * tau * S);
}

}  // namespace

double HW_PT(double p, double t) {
    if (!(TS_P(p) + if97::kRegion1Allowance >= t))
        throw CalculationError(StopCode::WaterFunctionRange,
                               "УТОЧНИТЕ ФУНКЦИЮ ДЛЯ ВАШИХ ПАРАМЕТРОВ (HW_PT)");
    return Region1Enthalpy(p, t);
}

namespace {

// T·R·τ·(Sʳ + S°) of regions 2 and 5: S° = Σ J°·n°·τ^(J°−1) over the ideal-gas
// terms, Sʳ = Σ n·π^I·J·(τ − shift)^(J−1) over the residual ones.
template <const auto& Ideal, const auto& Residual>
double GasEnthalpy(double p, double t, double reducingP, double reducingT, double shift) {
    const double T = t + kKelvinOffset;
    const double pi = p / reducingP;
    const double tau = Div(reducingT, T);
    const ORVANTA_POWERS_FOR(Ideal, &Term1::J, -1) ideal(tau);
    const double S0 = if97::SumInTableOrder<Ideal>(
        0.0, [&](const Term1& x) { return x.J * x.n * ideal(x.J - 1); });
    const ORVANTA_POWERS_FOR(Residual, &Term::I, 0) a(pi);
    const ORVANTA_POWERS_FOR(Residual, &Term::J, -1) b(tau - shift);
    const double Sr = if97::SumInTableOrder<Residual>(
        0.0, [&](const Term& x) { return x.n * a(x.I) * x.J * b(x.J - 1); });
    return CheckSum(T * R_WATER * tau * (Sr + S0));
}

}  // namespace

double HP_PT(double p, double t) {
    return GasEnthalpy<if97::kRegion2Ideal, if97::kRegion2Residual>(
        p, t, if97::kRegion2Pstar, if97::kRegion2Tstar, if97::kRegion2TauShift);
}

double H5_PT(double p, double t) {
    return GasEnthalpy<if97::kRegion5Ideal, if97::kRegion5Residual>(
        p, t, if97::kRegion5Pstar, if97::kRegion5Tstar, 0.0);  // its residual sum runs in tau
}

double HSW_P(double p) {
    if (p > PKR)
        throw CalculationError(StopCode::NoSaturation,
                               "При данном давлении нет состояния насыщения (HSW_P)");
    return if97::Remembered(p, if97::PressureMemo::kWater, &if97::PressureMemo::hWater, [p] {
        const double ts = TS_P(p);
        // Region 1 past HW_PT's guard, which holds at ts.
        return ts > kT13Celsius ? if97::SaturatedEnthalpy(p, ts, kLiquidSide)
                                : Region1Enthalpy(p, ts);
    });
}

double HSP_P(double p) {
    if (p > PKR)
        throw CalculationError(StopCode::NoSaturation,
                               "При данном давлении нет состояния насыщения (HSP_P)");
    return if97::Remembered(p, if97::PressureMemo::kSteam, &if97::PressureMemo::hSteam, [p] {
        const double ts = TS_P(p);
        return ts > kT13Celsius ? if97::SaturatedEnthalpy(p, ts, kVapourSide) : HP_PT(p, ts);
    });
}

double H_PT(double p, double t) {
    switch (if97::RegionCodePT(p, t)) {
        case kRegionLiquid:
            return Region1Enthalpy(p, t);  // t < TS_P(p): the guard holds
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

}  // namespace orvanta
