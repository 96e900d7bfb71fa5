// Specific volumes of regions 1 and 2, the start points of the region-3
// density search.
#include "common/checked_math.h"
#include "common/errors.h"
#include "water/power_table.h"
#include "water/region_bounds.h"
#include "water/water.h"

namespace orvanta {

using if97::kKelvinOffset;
using if97::kKPaPerMPa;
using if97::Term;

double VW1_PT(double p, double t) {
    const double T = t + kKelvinOffset;
    const double pi = p / if97::kRegion1Pstar;
    const double tau = Div(if97::kRegion1Tstar, T);
    const ORVANTA_POWERS_FOR(if97::kRegion1, &Term::I, -1) a(if97::kRegion1PiShift - pi);
    const ORVANTA_POWERS_FOR(if97::kRegion1, &Term::J, 0) b(tau - if97::kRegion1TauShift);
    const double S = if97::SumInTableOrder<if97::kRegion1>(
        0.0, [&](const Term& x) { return -x.n * x.I * a(x.I - 1) * b(x.J); });
    return Div(CheckSum(T * R_WATER * pi * S), kKPaPerMPa * p);
}

double VW_PT(double p, double t) {
    if (!(TS_P(p) + if97::kRegion1Allowance >= t))
        throw CalculationError(StopCode::WaterFunctionRange,
                               "УТОЧНИТЕ ФУНКЦИЮ ДЛЯ ВАШИХ ПАРАМЕТРОВ (VW_PT)");
    return VW1_PT(p, t);
}

double VP_PT(double p, double t) {
    const double T = t + kKelvinOffset;
    const double pi = p / if97::kRegion2Pstar;
    const double tau = Div(if97::kRegion2Tstar, T);
    const ORVANTA_POWERS_FOR(if97::kRegion2Residual, &Term::I, -1) a(pi);
    const ORVANTA_POWERS_FOR(if97::kRegion2Residual, &Term::J, 0) b(tau - if97::kRegion2TauShift);
    const double Sr = if97::SumInTableOrder<if97::kRegion2Residual>(
        0.0, [&](const Term& x) { return x.I * x.n * a(x.I - 1) * b(x.J); });
    return Div(CheckSum(T * R_WATER * pi * (Sr + Div(1.0, pi))), kKPaPerMPa * p);
}

}  // namespace orvanta
