// Viscosity after IAPWS R12-08 (industrial use, μ̄2 = 1) and thermal
// conductivity after IAPWS R15-11 (critical enhancement in the industrial
// form), both at (T, ρ). Valid from the melting line up to 1173.15 K, further
// in region 5 as an extrapolation.
#include "water/transport.h"

#include <cmath>
#include <numbers>

#include "common/checked_math.h"
#include "water/power_table.h"
#include "water/transport_tables.h"
#include "water/water_state.h"

namespace orvanta::iapws {

namespace {

// Σ c_i·(1/T̄)^i of a dilute-gas term, in table order.
template <const auto& Table>
double DiluteGasSum(double inverseTbar) {
    const ORVANTA_POWERS_FOR(Table, &Term1::J, 0) q(inverseTbar);
    return CheckSum(
        if97::SumInTableOrder<Table>(0.0, [&](const Term1& x) { return x.n * q(x.J); }));
}

// exp[ρ̄·Σ c_ij·(1/T̄ − 1)^i·(ρ̄ − 1)^j] of a residual term, in table order.
template <const auto& Table>
double ResidualFactor(double inverseTbar, double rhoBar) {
    const ORVANTA_POWERS_FOR(Table, &Term::I, 0) a(inverseTbar - 1.0);
    const ORVANTA_POWERS_FOR(Table, &Term::J, 0) b(rhoBar - 1.0);
    const double S =
        if97::SumInTableOrder<Table>(0.0, [&](const Term& x) { return x.n * a(x.I) * b(x.J); });
    return Exp(rhoBar * S);
}

// The row of the industrial piecewise polynomial that serves ρ̄.
int RowOfReferenceSlope(double rhoBar) {
    int row = 0;
    while (row < kReferenceSlopeBoundedRows && rhoBar > kReferenceSlope[row].rhoBarUpTo) ++row;
    return row;
}

// ζ(T̄_R, ρ̄) from that row's polynomial of its reciprocal.
double ReferenceSlope(double rhoBar, int row) {
    const if97::PowerTable<0, 5> r(rhoBar);
    double S = 0.0;
    for (int i = 0; i < 6; ++i) S += kReferenceSlope[row].A[i] * r(i);
    return Div(1.0, S);
}

// Δχ̄ (Eq. 21) from (∂ρ/∂p)_T in kg/(m³·MPa), with the reference row.
double DeltaChi(double Tbar, double rhoBar, double drho_dp, int row) {
    const double zeta = drho_dp * (kPstar / kRhoStar);
    return rhoBar * (zeta - ReferenceSlope(rhoBar, row) * kTbarR / Tbar);
}

// y = q_D·ξ (Eqs. 22, 23) where Δχ̄ > 0.
double ReducedCorrelationLength(double deltaChi) {
    const double xi = kXi0 * CheckFinite(std::pow(deltaChi / kGamma0, kNu / kGamma));
    return xi / kQdInverse;
}

}  // namespace

double Viscosity(double T, double rho) {
    const double Tbar = T / kTstar;
    const double inverse = Div(1.0, Tbar);
    const double mu0 = Div(100.0 * Sqrt(Tbar), DiluteGasSum<kViscosity0>(inverse));
    const double mu1 = ResidualFactor<kViscosity1>(inverse, rho / kRhoStar);
    return CheckFinite(mu0 * mu1 * kMuStar);
}

double BackgroundConductivity(double T, double rho) {
    const double Tbar = T / kTstar;
    const double inverse = Div(1.0, Tbar);
    const double lambda0 = Div(Sqrt(Tbar), DiluteGasSum<kConductivity0>(inverse));
    return CheckFinite(lambda0 * ResidualFactor<kConductivity1>(inverse, rho / kRhoStar));
}

int CriticalEnhancementBranch(double T, double rho, double drho_dp) {
    const double rhoBar = rho / kRhoStar;
    const int row = RowOfReferenceSlope(rhoBar);
    const double deltaChi = DeltaChi(T / kTstar, rhoBar, drho_dp, row);
    if (!(deltaChi > 0.0) || ReducedCorrelationLength(deltaChi) < kYMin) return 0;
    return 1 + row;
}

double CriticalEnhancement(double T, double rho, double cp, double cv, double drho_dp, double mu) {
    const double Tbar = T / kTstar;
    const double rhoBar = rho / kRhoStar;
    const double deltaChi = DeltaChi(Tbar, rhoBar, drho_dp, RowOfReferenceSlope(rhoBar));
    if (!(deltaChi > 0.0)) return 0.0;  // Δχ̄ taken as 0: no enhancement
    const double y = ReducedCorrelationLength(deltaChi);
    if (y < kYMin) return 0.0;  // Z = 0
    const double inverseKappa = Div(cv, cp);
    const double tail = 1.0 - Exp(-Div(1.0, Div(1.0, y) + y * y / (3.0 * rhoBar * rhoBar)));
    const double Z = Div(2.0, std::numbers::pi * y) *
                     ((1.0 - inverseKappa) * std::atan(y) + inverseKappa * y - tail);
    const double cpBar = cp / kEnhancementR;
    return CheckFinite(kEnhancementLambda * rhoBar * cpBar * Tbar / Div(mu, kMuStar) * Z);
}

}  // namespace orvanta::iapws

namespace orvanta {

double MU_TRHO(double t, double rho) {
    return iapws::Viscosity(t + if97::kKelvinOffset, rho);
}

int ConductivityBranch(const WaterState& s) {
    return iapws::CriticalEnhancementBranch(s.t + if97::kKelvinOffset, s.rho, s.drho_dp);
}

double LAM0_TRHO(double t, double rho) {
    return iapws::BackgroundConductivity(t + if97::kKelvinOffset, rho) * iapws::kLambdaStar;
}

}  // namespace orvanta
