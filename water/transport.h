// The transport-property formulas at (T, ρ), T in K, for State_PT and the
// routines of water_state.h.
#pragma once

namespace orvanta::iapws {

// Viscosity μ = μ̄0·μ̄1·μ*, Pa·s (R12-08 Eqs. 10-12, μ̄2 = 1).
double Viscosity(double T, double rho);

// λ̄0·λ̄1, the conductivity without its critical part, reduced (R15-11 Eqs. 16, 17).
double BackgroundConductivity(double T, double rho);

// λ̄2, the critical enhancement, reduced (R15-11 Eqs. 18-25, industrial form): from the
// state's own cp, cv (kJ/(kg·K)), (∂ρ/∂p)_T (kg/(m³·MPa)) and μ (Pa·s).
double CriticalEnhancement(double T, double rho, double cp, double cv, double drho_dp, double mu);

// Which branch CriticalEnhancement takes at (T, ρ, (∂ρ/∂p)_T): 0 where it is
// zero (Δχ̄ ≤ 0 or y below kYMin), else 1 + the row of the reference slope's
// piecewise polynomial (Table 6).
int CriticalEnhancementBranch(double T, double rho, double drho_dp);

}  // namespace orvanta::iapws
