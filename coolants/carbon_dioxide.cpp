#include "common/checked_math.h"
#include "coolants/correlation_support.h"

namespace orvanta {

namespace {
constexpr const char* kRangeText1 = " Авост в SWCO2. Аргумент вне диапазона допус-";
constexpr const char* kRangeText2 = "тимых (0-1000 гр.Ц.) значений ,t=";

// Heat capacity in J/(kg·K); the C value is this over 1000.
double HeatCapacityJ(double t) {
    return 814 + 1.084 * t - 0.00101 * t * t + 4.007e-7 * t * t * t;
}

double Conductivity(double t) {
    return (14.64 + 0.08074 * t + 7.9e-6 * t * t - 1.7e-8 * t * t * t) / 1000;
}

double Viscosity(double t) {
    return 14.2 + 0.0428 * t - 6.67e-6 * t * t + 1.304e-9 * t * t * t;
}

double Density(double t) {
    const double T = t + 273.15;
    return 539.8 / T - 0.0004487 - 0.5475 / (T * T);
}
}  // namespace

double SWCO2(PropertyCode letter, double t) {
    if (t < 0 || t > 1000) RaiseRangeStop(kRangeText1, kRangeText2, t);
    switch (UpperLetter(letter)) {
        case 'C':
            return CheckFinite(HeatCapacityJ(t) / 1000);
        case 'L':
            return CheckFinite(Conductivity(t));
        case 'M':
            return CheckFinite(Viscosity(t));
        case 'R':
            return CheckFinite(Density(t));
        case 'N':
            return Div(Viscosity(t) / 1e6, Density(t));
        case 'P': {
            // In this order: the Prandtl number as ν over the diffusivity a.
            const double rho = Density(t);
            const double nu = Div(Viscosity(t) / 1e6, rho);
            const double lambda = Conductivity(t);
            const double c = HeatCapacityJ(t);
            const double a = Div(lambda, c * rho);
            return Div(nu, a);
        }
    }
    RaiseUnservedProperty("SWCO2", letter);
}

}  // namespace orvanta
