// Specific volumes of regions 1 and 2, the start points of the region-3
// density search.
#include "common/checked_math.h"
#include "common/errors.h"
#include "water/power_table.h"
#include "water/water.h"

namespace orvanta {

using if97::Term;

double VW1_PT(double p, double t) {
    const double T = t + 273.15;
    const double pi = p / 16.53;
    const double tau = Div(1386.0, T);
    const ORVANTA_POWERS_FOR(if97::kRegion1, &Term::I, -1) a(7.1 - pi);
    const ORVANTA_POWERS_FOR(if97::kRegion1, &Term::J, 0) b(tau - 1.222);
    double S = 0.0;
    for (const Term& x : if97::kRegion1) S += -x.n * x.I * a(x.I - 1) * b(x.J);
    return Div(CheckSum(T * R_WATER * pi * S), 1000.0 * p);
}

double VW_PT(double p, double t) {
    if (!(TS_P(p) + 0.0001 >= t))
        throw CalculationError("УТОЧНИТЕ ФУНКЦИЮ ДЛЯ ВАШИХ ПАРАМЕТРОВ (VW_PT)");
    return VW1_PT(p, t);
}

double VP_PT(double p, double t) {
    const double T = t + 273.15;
    const double pi = p / 1.0;
    const double tau = Div(540.0, T);
    const ORVANTA_POWERS_FOR(if97::kRegion2Residual, &Term::I, -1) a(pi);
    const ORVANTA_POWERS_FOR(if97::kRegion2Residual, &Term::J, 0) b(tau - 0.5);
    double Sr = 0.0;
    for (const Term& x : if97::kRegion2Residual) Sr += x.I * x.n * a(x.I - 1) * b(x.J);
    return Div(CheckSum(T * R_WATER * pi * (Sr + Div(1.0, pi))), 1000.0 * p);
}

}  // namespace orvanta
