// The heat-transfer correlations of the sizing, each one small pure function of
// its groups, with its source and its range of validity beside it.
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

// ---- Liquid metals along a triangular rod bundle: Ushakov (1977) -------------

// Nu = 7.55·x − 20·x⁻¹³ + (0.041/x²)·Pe^(0.56 + 0.19·x), x = s/d_o, Pe = G·D_h·cp/λ.
double UshakovNu(double pitch, double Pe);
inline constexpr ValidityRange kUshakovPitch{"Ushakov", "x", "", 1.3, 2.0};
inline constexpr ValidityRange kUshakovPe{"Ushakov", "Pe", "", 1, 4000};

// ---- Turbulent tube and channel flow: Gnielinski (1976) -----------------------

// Darcy friction factor of a smooth tube, f = (1.82·log₁₀Re − 1.64)⁻² (Filonenko).
double SmoothTubeFriction(double Re);

// Nu = (f/8)(Re − 1000)Pr / (1 + 12.7·√(f/8)·(Pr^(2/3) − 1)).
double GnielinskiNu(double Re, double Pr, double f);
inline constexpr ValidityRange kGnielinskiRe{"Gnielinski", "Re", "", 2300, 5e6};
inline constexpr ValidityRange kGnielinskiPr{"Gnielinski", "Pr", "", 0.5, 2000};

// Below this Re the flow is taken as laminar and fully developed at a uniform
// heat flux, Nu = 4.36 (with a Gnielinski range warning).
inline constexpr double kLaminarReynolds = 2300;
inline constexpr double kLaminarNu = 4.36;

// 4.36 below kLaminarReynolds, Gnielinski with the smooth-tube friction above.
double ForcedConvectionNu(double Re, double Pr);

// ---- Saturated flow boiling in tubes: Gungor & Winterton (1986) ---------------
//
// α = E·α_l + S·α_pool, the liquid part by Dittus–Boelter on the liquid's own
// flow, the pool part by Cooper (1984).

// 0.023·Re^0.8·Pr^0.4 (Dittus & Boelter, heating).
double DittusBoelterNu(double Re, double Pr);

// α_pool = 55·p_r^0.12·(−log₁₀ p_r)^−0.55·M^−0.5·q^0.67, W/(m²·K), q in W/m²
// (Cooper 1984, a surface roughness of 1 µm).
double CooperAlpha(double reducedPressure, double molarMass, double q);
// The part of it that does not depend on q: α_pool = factor·q^0.67.
double CooperPressureFactor(double reducedPressure, double molarMass);
inline constexpr double kWaterMolarMass = 18.015;  // kg/kmol

// 1/X_tt = (x/(1 − x))^0.9·(ρ′/ρ″)^0.5·(μ″/μ′)^0.1; 0 at x = 0; 0 ≤ x < 1.
double InverseMartinelli(double x, double rhoLiquid, double rhoVapour, double muLiquid,
                         double muVapour);

// Bo = q/(G·r).
double BoilingNumber(double q, double G, double r);

// E = 1 + 24000·Bo^1.16 + 1.37·(1/X_tt)^0.86.
double BoilingEnhancement(double Bo, double inverseXtt);

// S = 1/(1 + 1.15e-6·E²·Re_l^1.17).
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

// ---- Post-dryout in tubes: Groeneveld (1973) ----------------------------------
//
// Nu″ = a·{Re″·[x + (ρ″/ρ′)(1 − x)]}^b·Pr″^c·Y^d, Re″ = G·d_i/μ″, the vapour at
// saturation.

// Y = 1 − 0.1·(ρ′/ρ″ − 1)^0.4·(1 − x)^0.4; Y ≤ 0 lies far outside the data.
double GroeneveldY(double rhoLiquid, double rhoVapour, double x);

// Nu″ for Y > 0 (Y ≤ 0 raises ArithmeticFault: the caller stops before).
double GroeneveldNu(double ReVapour, double x, double rhoLiquid, double rhoVapour, double PrVapour,
                    double Y);
inline constexpr ValidityRange kGroeneveldPressure{"Groeneveld", "p", "MPa", 3.4, 21.5};
inline constexpr ValidityRange kGroeneveldMassFlux{"Groeneveld", "G", "kg/(m2 s)", 700, 5300};

}  // namespace orvanta
