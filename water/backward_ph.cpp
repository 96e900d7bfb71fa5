// IF97 backward equations T(p, h) for region 1 and subregions 2a, 2b, 2c, and
// the B2bc boundary between 2b and 2c.
#include "common/checked_math.h"
#include "water/boundary_equation.h"
#include "water/power_table.h"
#include "water/water.h"

namespace orvanta {

using if97::Term;

namespace {

// θ = Σ n·x^I·y^J over a table, in K, returned in °C.
template <const auto& Table>
double BackwardTemperature(double x, double y) {
    const ORVANTA_POWERS_FOR(Table, &Term::I, 0) a(x);
    const ORVANTA_POWERS_FOR(Table, &Term::J, 0) b(y);
    double theta = 0.0;
    for (const Term& term : Table) theta += term.n * a(term.I) * b(term.J);
    return CheckSum(theta) - 273.15;
}

}  // namespace

double TW_PH(double p, double h) {
    return BackwardTemperature<if97::kRegion1BackwardTph>(p / 1.0, h / 2500.0 + 1.0);
}

double TP2A_PH(double p, double h) {
    return BackwardTemperature<if97::kRegion2aBackwardTph>(p / 1.0, h / 2000.0 - 2.1);
}

double TP2B_PH(double p, double h) {
    return BackwardTemperature<if97::kRegion2bBackwardTph>(p / 1.0 - 2.0, h / 2000.0 - 2.6);
}

double TP2C_PH(double p, double h) {
    return BackwardTemperature<if97::kRegion2cBackwardTph>(p / 1.0 + 25.0, h / 2000.0 - 1.8);
}

double PB2C_H(double h) {
    return if97::BoundaryQuadratic(if97::kB2bc, h);
}

double HB2C_P(double p) {
    return if97::BoundaryInverse(if97::kB2bc, p);
}

}  // namespace orvanta
