// Water and steam for heat transfer: the whole state at (p, t) from IAPWS-IF97,
// with the viscosity (IAPWS R12-08), the thermal conductivity (IAPWS R15-11)
// and the surface tension (IAPWS R1-76) beside it.
//
// Units as in water.h (p MPa, t °C, h kJ/kg, v m³/kg), and: ρ kg/m³; s, cp, cv
// kJ/(kg·K); w m/s; (∂ρ/∂p)_T kg/(m³·MPa); μ Pa·s; ν m²/s; λ W/(m·K); r kJ/kg;
// σ N/m. Every routine raises what REG_PT raises for a state out of range; a
// state on the saturation line (REG_PT's code 4) or one no region claims raises
// CalculationError naming the routine.
#pragma once

#include "water/water.h"

namespace orvanta {

// ---- The state at (p, t) -----------------------------------------------------

struct WaterState {
    double p;           // MPa
    double t;           // °C
    RegionCode region;  // REG_PT's code; a saturated phase: the code of its equation
    double v;           // specific volume, m³/kg
    double rho;         // density, kg/m³
    double h;           // enthalpy, kJ/kg: the very double H_PT gives
    double s;           // entropy, kJ/(kg·K)
    double cp;          // isobaric heat capacity, kJ/(kg·K)
    double cv;          // isochoric heat capacity, kJ/(kg·K)
    double w;           // speed of sound, m/s
    double drho_dp;     // (∂ρ/∂p)_T, kg/(m³·MPa)
    double mu;          // dynamic viscosity, Pa·s
    double nu;          // kinematic viscosity, m²/s
    double lambda;      // thermal conductivity, W/(m·K)
    double Pr;          // Prandtl number μ·cp/λ
};

// Every property at once, in the region REG_PT chooses (1, 2, 3 by the region-3
// density search on REG_PT's side of the saturation line, 5). In region 5 the
// transport properties extrapolate their releases beyond 1173.15 K.
WaterState State_PT(double p, double t);

// One property each, the same double as the field of State_PT(p, t), at a
// fraction of its cost where the property needs fewer of the sums.
double V_PT(double p, double t);       // m³/kg
double RHO_PT(double p, double t);     // kg/m³
double S_PT(double p, double t);       // kJ/(kg·K)
double CP_PT(double p, double t);      // kJ/(kg·K)
double CV_PT(double p, double t);      // kJ/(kg·K)
double W_PT(double p, double t);       // m/s
double DRHODP_PT(double p, double t);  // kg/(m³·MPa)
double MU_PT(double p, double t);      // Pa·s
double NU_PT(double p, double t);      // m²/s
double LAM_PT(double p, double t);     // W/(m·K)
double PR_PT(double p, double t);      // -

// ---- Saturation ----------------------------------------------------------------

struct SaturationStates {
    WaterState liquid;  // at (p, TS_P(p)): h is HSW_P(p)
    WaterState vapour;  // at (p, TS_P(p)): h is HSP_P(p)
    double r;           // latent heat h″ − h′, kJ/kg
    double sigma;       // surface tension at TS_P(p), N/m
};

// Both saturated phases at p <= PKR, from the equations HSW_P and HSP_P use:
// regions 1 and 2 up to 350 °C (codes 1 and 2), the two sides of the region-3
// density search above (codes 31 and 32). p > PKR raises CalculationError.
SaturationStates Saturation_P(double p);

// Saturation pressure, MPa, at 0 °C <= t <= the critical temperature (IF97 Eq. 30).
double PS_T(double t);

// Surface tension of water against its vapour, N/m, from -25 °C up to the
// critical temperature (IAPWS R1-76(2014)).
double SIGMA_T(double t);

// ---- Transport properties at (t, ρ), as the releases state them ----------------

double MU_TRHO(double t, double rho);  // viscosity, Pa·s (R12-08, μ̄2 = 1)
double LAM0_TRHO(double t, double rho);  // conductivity λ̄0·λ̄1 without the critical part, W/(m·K)

// The piece of its piecewise definition the state's λ comes from: 0 without
// the critical enhancement, which switches on where Δχ̄ turns positive (there λ
// has a kink, its slope unbounded on the enhanced side), 1 … 5 with it, by the
// row of the reference slope's polynomial (where λ may jump slightly). λ is
// smooth along a path while this stays the same; the viscosity (μ̄2 = 1) has
// no such pieces.
int ConductivityBranch(const WaterState& s);

}  // namespace orvanta
