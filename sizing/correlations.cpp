#include "sizing/correlations.h"

#include <cmath>

#include "common/checked_math.h"

namespace orvanta {
namespace {

// a^b for a > 0 (b any); a ≤ 0 or an overflow raises ArithmeticFault.
double Power(double a, double b) {
    if (!(a > 0)) {
        if (a == 0 && b > 0) return 0.0;
        RaiseArithmeticFault(ArithmeticFaultKind::InvalidOperation);
    }
    return CheckFinite(std::pow(a, b));
}

double Log10(double a) {
    if (!(a > 0)) RaiseArithmeticFault(ArithmeticFaultKind::InvalidOperation);
    return std::log10(a);
}

}  // namespace

// Ushakov, P. A., Zhukov, A. V., Matyukhin, N. M. (1977), Heat transfer to
// liquid metals in regular arrays of fuel elements, High Temperature 15(5).
double UshakovNu(double pitch, double Pe) {
    const double laminar = 7.55 * pitch - 20.0 * Power(pitch, -13.0);
    const double turbulent = Div(0.041, pitch * pitch) * Power(Pe, 0.56 + 0.19 * pitch);
    return CheckFinite(laminar + turbulent);
}

// Filonenko (1954), as Gnielinski (1976) takes it.
double SmoothTubeFriction(double Re) {
    const double root = 1.82 * Log10(Re) - 1.64;
    return Div(1.0, root * root);
}

// Gnielinski, V. (1976), New equations for heat and mass transfer in turbulent
// pipe and channel flow, Int. Chem. Eng. 16(2), 359–368.
double GnielinskiNu(double Re, double Pr, double f) {
    const double f8 = f / 8.0;
    const double denominator = 1.0 + 12.7 * Sqrt(f8) * (Power(Pr, 2.0 / 3.0) - 1.0);
    return Div(f8 * (Re - 1000.0) * Pr, denominator);
}

double ForcedConvectionNu(double Re, double Pr) {
    if (Re < kLaminarReynolds) return kLaminarNu;
    return GnielinskiNu(Re, Pr, SmoothTubeFriction(Re));
}

// Dittus, F. W., Boelter, L. M. K. (1930), Univ. Calif. Publ. Eng. 2, 443.
double DittusBoelterNu(double Re, double Pr) {
    return CheckFinite(0.023 * Power(Re, 0.8) * Power(Pr, 0.4));
}

// Cooper, M. G. (1984), Saturation nucleate pool boiling: a simple
// correlation, IChemE Symp. Ser. 86, 785–793: α = 55·p_r^0.12·(−log₁₀ p_r)^−0.55
// ·M^−0.5·q^0.67.
constexpr double kCooperFluxExponent = 0.67;

double CooperPressureFactor(double reducedPressure, double molarMass) {
    return CheckFinite(55.0 * Power(reducedPressure, 0.12) * Power(-Log10(reducedPressure), -0.55) *
                       Power(molarMass, -0.5));
}

double CooperAlpha(double reducedPressure, double molarMass, double q) {
    return CheckFinite(CooperPressureFactor(reducedPressure, molarMass) *
                       Power(q, kCooperFluxExponent));
}

// Gungor, K. E., Winterton, R. H. S. (1986), A general correlation for flow
// boiling in tubes and annuli, Int. J. Heat Mass Transfer 29(3), 351–358:
// E = 1 + 24000·Bo^1.16 + 1.37·(1/X_tt)^0.86, S = 1/(1 + 1.15e-6·E²·Re_l^1.17).
constexpr double kEnhancementBoiling = 24000.0, kEnhancementBoilingExponent = 1.16;
constexpr double kEnhancementMartinelli = 1.37, kEnhancementMartinelliExponent = 0.86;
constexpr double kSuppression = 1.15e-6, kSuppressionReynoldsExponent = 1.17;

double InverseMartinelli(double x, double rhoLiquid, double rhoVapour, double muLiquid,
                         double muVapour) {
    if (x == 0) return 0.0;
    return CheckFinite(Power(Div(x, 1.0 - x), 0.9) * Sqrt(Div(rhoLiquid, rhoVapour)) *
                       Power(Div(muVapour, muLiquid), 0.1));
}

double BoilingNumber(double q, double G, double r) {
    return Div(q, G * r);
}

double BoilingEnhancement(double Bo, double inverseXtt) {
    return CheckFinite(1.0 + kEnhancementBoiling * Power(Bo, kEnhancementBoilingExponent) +
                       kEnhancementMartinelli * Power(inverseXtt, kEnhancementMartinelliExponent));
}

double BoilingSuppression(double E, double ReLiquid) {
    return Div(1.0, 1.0 + kSuppression * E * E * Power(ReLiquid, kSuppressionReynoldsExponent));
}

GungorWintertonPoint::GungorWintertonPoint(double alphaLiquid, double ReLiquid, double inverseXtt,
                                           double G, double r, double cooperFactor)
    : alphaLiquid_(alphaLiquid),
      martinelliPart_(CheckFinite(1.0 + kEnhancementMartinelli *
                                            Power(inverseXtt, kEnhancementMartinelliExponent))),
      suppressionPart_(CheckFinite(kSuppression * Power(ReLiquid, kSuppressionReynoldsExponent))),
      logGr_(Log(G * r)),
      cooperFactor_(cooperFactor) {}

double GungorWintertonPoint::Alpha(double q) const {
    if (!(q >= 0)) RaiseArithmeticFault(ArithmeticFaultKind::InvalidOperation);
    // Bo^1.16 and q^0.67 from one logarithm of q.
    const double logQ = q > 0 ? std::log(q) : 0.0;
    const double boiling =
        q > 0 ? kEnhancementBoiling * Exp(kEnhancementBoilingExponent * (logQ - logGr_)) : 0.0;
    const double E = CheckFinite(martinelliPart_ + boiling);
    const double S = Div(1.0, 1.0 + suppressionPart_ * E * E);
    const double pool = q > 0 ? cooperFactor_ * Exp(kCooperFluxExponent * logQ) : 0.0;
    return CheckFinite(E * alphaLiquid_ + S * pool);
}

// Groeneveld, D. C. (1973), Post-dryout heat transfer at reactor operating
// conditions, AECL-4513; the coefficients of his tube equation.
double GroeneveldY(double rhoLiquid, double rhoVapour, double x) {
    return CheckFinite(1.0 -
                       0.1 * Power(Div(rhoLiquid, rhoVapour) - 1.0, 0.4) * Power(1.0 - x, 0.4));
}

double GroeneveldNu(double ReVapour, double x, double rhoLiquid, double rhoVapour, double PrVapour,
                    double Y) {
    constexpr double a = 1.09e-3, b = 0.989, c = 1.41, d = -1.15;
    const double mixture = ReVapour * (x + Div(rhoVapour, rhoLiquid) * (1.0 - x));
    return CheckFinite(a * Power(mixture, b) * Power(PrVapour, c) * Power(Y, d));
}

}  // namespace orvanta
