// The heat-transfer correlations of the sizing, a library of small pure
// functions: each with its formula, its arguments' units, its range of
// validity (a ValidityRange the sizing warns by), its source and one worked
// value, which is also its first test (tests/correlations_test.cpp). Which
// one applies where is chosen by the local state (correlation_choice.h).
//
// SI units throughout: m, W, K, J/kg, Pa·s, kg/(m²·s), W/m²; pressures of the
// ranges in MPa. Arguments outside a formula's domain (a log or a power of a
// number ≤ 0) raise ArithmeticFault; no result is NaN or infinite.
#pragma once

namespace orvanta {

// A correlation's range in one quantity, both ends included.
struct ValidityRange {
    const char* correlation;
    const char* quantity;
    const char* unit;  // "" for a group
    double lo, hi;
    bool Holds(double value) const { return value >= lo && value <= hi; }
};

// ---- Liquid metals along a triangular rod bundle -------------------------------

// Ushakov, Zhukov & Matyukhin (1977), High Temperature 15(5):
//   Nu = 7.55·x − 20·x⁻¹³ + (0.041/x²)·Pe^(0.56 + 0.19·x)
// on the lattice's D_h; x = s/d_o, Pe = G·D_h·cp/λ. Range 1.3 ≤ x ≤ 2.0,
// 1 ≤ Pe ≤ 4000. Worked value: x = 1.5, Pe = 1000 → Nu = 17.46823.
double UshakovNu(double pitch, double Pe);
inline constexpr ValidityRange kUshakovPitch{"Ushakov", "x", "", 1.3, 2.0};
inline constexpr ValidityRange kUshakovPe{"Ushakov", "Pe", "", 1, 4000};

// ---- Single-phase flow in tubes and channels -------------------------------------

// Filonenko (1954), the smooth tube's Darcy friction factor as Gnielinski
// takes it: f = (1.82·log₁₀Re − 1.64)⁻². Re > 1. Worked value: Re = 1e5 →
// f = 0.0179689.
double SmoothTubeFriction(double Re);

// Gnielinski (1976), Int. Chem. Eng. 16(2), 359–368:
//   Nu = (f/8)(Re − 1000)Pr / (1 + 12.7·√(f/8)·(Pr^(2/3) − 1))
// on d_i or D_h, f the Darcy friction factor. Range 2300 ≤ Re ≤ 5e6,
// 0.5 ≤ Pr ≤ 2000. Worked value (Rohsenow, Hartnett & Cho, Handbook of Heat
// Transfer, 1998): Re = 1e5, Pr = 1.2, f = 0.0185 → Nu = 254.6268.
double GnielinskiNu(double Re, double Pr, double f);
inline constexpr ValidityRange kGnielinskiRe{"Gnielinski", "Re", "", 2300, 5e6};
inline constexpr ValidityRange kGnielinskiPr{"Gnielinski", "Pr", "", 0.5, 2000};

// Below this Re the flow is taken as laminar and fully developed at a uniform
// heat flux, Nu = 4.36 (with a Gnielinski range warning).
inline constexpr double kLaminarReynolds = 2300;
inline constexpr double kLaminarNu = 4.36;

// 4.36 below kLaminarReynolds, Gnielinski with Filonenko's friction above.
// Worked value: Re = 1e5, Pr = 1.2 → Nu = 247.5793.
double ForcedConvectionNu(double Re, double Pr);

// Dittus & Boelter (1930), Univ. Calif. Publ. Eng. 2, 443, heating:
//   Nu = 0.023·Re^0.8·Pr^0.4.
// Turbulent flow, Re ≳ 1e4, 0.7 ≤ Pr ≤ 160; here only the liquid's part of
// Gungor and Winterton's, within their ranges. Worked value (Rohsenow et al.
// 1998): Re = 1e5, Pr = 1.2 → Nu = 247.4004.
double DittusBoelterNu(double Re, double Pr);

// ---- Nucleate pool boiling ---------------------------------------------------

// Cooper (1984), IChemE Symp. Ser. 86, 785–793, a surface roughness of 1 µm:
//   α = 55·p_r^0.12·(−log₁₀ p_r)^−0.55·M^−0.5·q^0.67, W/(m²·K),
// p_r = p/p_c (0 < p_r < 1), M kg/kmol, q W/m². Worked value (Rohsenow et
// al. 1998): water at 1 atm, q = 1e5 W/m² → α = 9530.96.
double CooperAlpha(double reducedPressure, double molarMass, double q);
// The part of it that does not depend on q: α = factor·q^0.67.
double CooperPressureFactor(double reducedPressure, double molarMass);
inline constexpr double kWaterMolarMass = 18.015;  // kg/kmol

// ---- Saturated flow boiling in tubes -------------------------------------------
//
// Gungor & Winterton (1986), Int. J. Heat Mass Transfer 29(3), 351–358:
// α = E·α_l + S·α_pool, α_l by Dittus–Boelter on the liquid's own flow
// (Re_l = G·(1 − x)·d_i/μ′), α_pool by Cooper. Range 3 ≤ d_i ≤ 32 mm,
// 0.0008 ≤ p ≤ 20.3 MPa, 12 ≤ G ≤ 61518 kg/(m²·s).

// The Martinelli parameter's inverse for turbulent phases,
//   1/X_tt = (x/(1 − x))^0.9·(ρ′/ρ″)^0.5·(μ″/μ′)^0.1; 0 at x = 0; 0 ≤ x < 1.
// Worked value: x = 0.4, ρ′ = 594.4, ρ″ = 87.1 kg/m³, μ′ = 69, μ″ = 22 µPa·s →
// 1.617728.
double InverseMartinelli(double x, double rhoLiquid, double rhoVapour, double muLiquid,
                         double muVapour);

// The boiling number Bo = q/(G·r), q W/m², G kg/(m²·s), r J/kg.
double BoilingNumber(double q, double G, double r);

// The enhancement E = 1 + 24000·Bo^1.16 + 1.37·(1/X_tt)^0.86. Worked value:
// Bo = 3e-4, 1/X_tt = 2.5 → E = 5.979052.
double BoilingEnhancement(double Bo, double inverseXtt);

// The suppression S = 1/(1 + 1.15e-6·E²·Re_l^1.17). Worked value: E = 5.979052,
// Re_l = 2e5 → S = 0.01504011.
double BoilingSuppression(double E, double ReLiquid);

// α_w = E·α_l + S·α_pool at one point of a boiling tube as a function of the
// inner heat flux q alone, W/m² → W/(m²·K): the groups that do not depend on q
// (α_l, Re_l, 1/X_tt, G·r and Cooper's pressure factor) taken once. The same
// value as the functions above, to rounding.
class GungorWintertonPoint {
public:
    GungorWintertonPoint(double alphaLiquid, double ReLiquid, double inverseXtt, double G, double r,
                         double cooperFactor);
    double Alpha(double q) const;  // q ≥ 0

private:
    double alphaLiquid_;
    double martinelliPart_;   // 1 + 1.37·(1/X_tt)^0.86
    double suppressionPart_;  // 1.15e-6·Re_l^1.17
    double logGr_;            // ln(G·r), so that Bo^1.16 = exp(1.16·(ln q − ln(G·r)))
    double cooperFactor_;
};

inline constexpr ValidityRange kGungorWintertonDiameter{"Gungor-Winterton", "d_i", "m", 0.003,
                                                        0.032};
inline constexpr ValidityRange kGungorWintertonPressure{"Gungor-Winterton", "p", "MPa", 0.0008,
                                                        20.3};
inline constexpr ValidityRange kGungorWintertonMassFlux{"Gungor-Winterton", "G", "kg/(m2 s)", 12,
                                                        61518};

// ---- Post-dryout in tubes ------------------------------------------------------
//
// Groeneveld (1973), AECL-4513, his tube equation:
//   Nu″ = a·{Re″·[x + (ρ″/ρ′)(1 − x)]}^b·Pr″^c·Y^d,
//   a = 1.09e-3, b = 0.989, c = 1.41, d = −1.15,
// Re″ = G·d_i/μ″, the vapour at saturation. Range 3.4 ≤ p ≤ 21.5 MPa,
// 700 ≤ G ≤ 5300 kg/(m²·s).

// Y = 1 − 0.1·(ρ′/ρ″ − 1)^0.4·(1 − x)^0.4; Y ≤ 0 lies far outside the data.
// Worked value: ρ′ = 594.4, ρ″ = 87.1 kg/m³, x = 0.9 → Y = 0.9194439.
double GroeneveldY(double rhoLiquid, double rhoVapour, double x);

// Nu″ for Y > 0 (Y ≤ 0 raises ArithmeticFault: the caller stops before).
// Worked value: Re″ = 3.2e5, x = 0.9, ρ′ = 594.4, ρ″ = 87.1 kg/m³, Pr″ = 1.8,
// Y = 0.9194439 → Nu″ = 700.7818.
double GroeneveldNu(double ReVapour, double x, double rhoLiquid, double rhoVapour, double PrVapour,
                    double Y);
inline constexpr ValidityRange kGroeneveldPressure{"Groeneveld", "p", "MPa", 3.4, 21.5};
inline constexpr ValidityRange kGroeneveldMassFlux{"Groeneveld", "G", "kg/(m2 s)", 700, 5300};

}  // namespace orvanta
