// IF97 backward equations T(p, h) for region 1 and subregions 2a, 2b, 2c, and
// the B2bc boundary between 2b and 2c.
#include "common/checked_math.h"
#include "water/boundary_equation.h"
#include "water/power_table.h"
#include "water/water.h"

namespace orvanta {

using if97::kBackwardPstar;
using if97::kRegion2BackwardHstar;
using if97::Term;

namespace {

// θ = Σ n·x^I·y^J over a table, in K, returned in °C.
template <const auto& Table>
double BackwardTemperature(double x, double y) {
    const ORVANTA_POWERS_FOR(Table, &Term::I, 0) a(x);
    const ORVANTA_POWERS_FOR(Table, &Term::J, 0) b(y);
    const double theta = if97::SumInTableOrder<Table>(
        0.0, [&](const Term& term) { return term.n * a(term.I) * b(term.J); });
    return CheckSum(theta) * if97::kBackwardTstar - if97::kKelvinOffset;
}

}  // namespace

double TW_PH(double p, double h) {
    return BackwardTemperature<if97::kRegion1BackwardTph>(
        p / kBackwardPstar, h / if97::kRegion1BackwardHstar + if97::kRegion1BackwardEtaShift);
}

double TP2A_PH(double p, double h) {
    return BackwardTemperature<if97::kRegion2aBackwardTph>(
        p / kBackwardPstar, h / kRegion2BackwardHstar - if97::kRegion2aEtaShift);
}

double TP2B_PH(double p, double h) {
    return BackwardTemperature<if97::kRegion2bBackwardTph>(
        p / kBackwardPstar - if97::kRegion2bPiShift,
        h / kRegion2BackwardHstar - if97::kRegion2bEtaShift);
}

double TP2C_PH(double p, double h) {
    return BackwardTemperature<if97::kRegion2cBackwardTph>(
        p / kBackwardPstar + if97::kRegion2cPiShift,
        h / kRegion2BackwardHstar - if97::kRegion2cEtaShift);
}

double PB2C_H(double h) {
    return if97::BoundaryQuadratic(if97::kB2bc, h / if97::kB2bcHstar) * if97::kB2bcPstar;
}

double HB2C_P(double p) {
    return if97::BoundaryInverse(if97::kB2bc, p / if97::kB2bcPstar) * if97::kB2bcHstar;
}

}  // namespace orvanta
