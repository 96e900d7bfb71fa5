// The saturation line (IF97 region 4, backward equation Ts(p)) and the B23
// boundary between regions 2 and 3.
#include "common/checked_math.h"
#include "water/if97_tables.h"
#include "water/water.h"

namespace orvanta {

double TS_P(double p) {
    const double* n = if97::kRegion4;
    const double beta = Exp(Log(p) / 4.0);
    const double beta2 = beta * beta;
    const double E = beta2 + n[2] * beta + n[5];
    const double F = n[0] * beta2 + n[3] * beta + n[6];
    const double G = n[1] * beta2 + n[4] * beta + n[7];
    const double D = Div(2.0 * G, -F - Sqrt(F * F - 4.0 * E * G));
    const double T = (n[9] + D - Sqrt((n[9] + D) * (n[9] + D) - 4.0 * (n[8] + n[9] * D))) / 2.0;
    return T - 273.15;
}

double PB23_T(double T) {
    const double* n = if97::kB23;
    return CheckFinite(n[0] + n[1] * T + n[2] * (T * T));  // n3·T², the square first
}

double TB23_P(double p) {
    const double* n = if97::kB23;
    return n[3] + Sqrt((p - n[4]) / n[2]);
}

}  // namespace orvanta
