// The saturation line (IF97 region 4: Ts(p), Eq. 31, and ps(T), Eq. 30) and
// the B23 boundary between regions 2 and 3.
#include "common/checked_math.h"
#include "common/errors.h"
#include "water/boundary_equation.h"
#include "water/if97_tables.h"
#include "water/saturation_cache.h"
#include "water/water.h"
#include "water/water_state.h"

namespace orvanta {

double TS_P(double p) {
    return if97::Remembered(p, if97::PressureMemo::kTs, &if97::PressureMemo::ts, [p] {
        const double* n = if97::kRegion4;
        const double beta = Exp(Log(p / if97::kRegion4Pstar) / 4.0);
        const double beta2 = beta * beta;
        const double E = beta2 + n[2] * beta + n[5];
        const double F = n[0] * beta2 + n[3] * beta + n[6];
        const double G = n[1] * beta2 + n[4] * beta + n[7];
        const double D = Div(2.0 * G, -F - Sqrt(F * F - 4.0 * E * G));
        const double theta =
            (n[9] + D - Sqrt((n[9] + D) * (n[9] + D) - 4.0 * (n[8] + n[9] * D))) / 2.0;
        return theta * if97::kRegion4Tstar - if97::kKelvinOffset;
    });
}

double PS_T(double t) {
    const double T = t + if97::kKelvinOffset;
    if (!(T >= if97::kKelvinOffset && T <= if97::kTc))
        throw CalculationError(StopCode::WaterFunctionRange,
                               "no saturation pressure outside 0 °C to the critical temperature");
    const double* n = if97::kRegion4;
    const double Tbar = T / if97::kRegion4Tstar;
    const double theta = Tbar + n[8] / (Tbar - n[9]);
    const double A = theta * theta + n[0] * theta + n[1];
    const double B = n[2] * theta * theta + n[3] * theta + n[4];
    const double C = n[5] * theta * theta + n[6] * theta + n[7];
    const double x = Div(2.0 * C, -B + Sqrt(B * B - 4.0 * A * C));
    const double x2 = x * x;
    return x2 * x2 * if97::kRegion4Pstar;
}

double PB23_T(double T) {
    return if97::BoundaryQuadratic(if97::kB23, T / if97::kB23Tstar) * if97::kB23Pstar;
}

double TB23_P(double p) {
    return if97::BoundaryInverse(if97::kB23, p / if97::kB23Pstar) * if97::kB23Tstar;
}

}  // namespace orvanta
