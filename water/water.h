// Water and steam after IAPWS-IF97.
//
// Units at every routine: pressure p in MPa (absolute), temperature t in °C,
// specific enthalpy h in kJ/kg, specific volume v in m³/kg; T = t + 273.15 K
// inside. Where two state variables are taken, pressure comes first.
//
// Failures: a diagnostic stop raises CalculationError with the routine's text;
// an impossible operation (log of p <= 0, root of a negative number, division
// by zero, overflow) raises ArithmeticFault. No routine returns NaN or infinity.
#pragma once

#include <cstdint>
#include <string>

#include "water/if97_tables.h"

namespace orvanta {

// ---- Constants --------------------------------------------------------------

inline constexpr double PKR = if97::kPc;     // critical pressure, MPa
inline constexpr double R_WATER = 0.461526;  // specific gas constant, kJ/(kg·K)

using RegionCode = std::int32_t;
using RegionName = std::string;

// Region codes written by REG_PT and REG_PH.
inline constexpr RegionCode kRegionOutOfRange = 0;
inline constexpr RegionCode kRegionLiquid = 1;
inline constexpr RegionCode kRegionSteam = 2;
inline constexpr RegionCode kRegionSteam2a = 21;
inline constexpr RegionCode kRegionSteam2b = 22;
inline constexpr RegionCode kRegionSteam2c = 23;
inline constexpr RegionCode kRegionNearCritical = 3;
inline constexpr RegionCode kRegionNearCriticalLiquid = 31;
inline constexpr RegionCode kRegionNearCriticalVapour = 32;
inline constexpr RegionCode kRegionSaturation = 4;
inline constexpr RegionCode kRegionHighTemperature = 5;
inline constexpr RegionCode kRegionWetSteam = -1;

// Side selector of the near-critical density search.
inline constexpr int kLiquidSide = 1;
inline constexpr int kVapourSide = 2;

// ---- Saturation line and region of state -------------------------------------

// x to the integer power n by repeated multiplication; POW_XN(x, 0) = 1.
double POW_XN(double x, std::int32_t n);

// Saturation temperature, °C (IF97 region-4 backward equation; extrapolates
// above PKR without complaint). p <= 0 raises ArithmeticFault.
double TS_P(double p);

// B23 boundary between regions 2 and 3: T in K gives p in MPa, p gives T in K.
double PB23_T(double T);
double TB23_P(double p);

// Region of state of (p, t). Writes code and name only where a rule claims the state (thin bands
// are left unclaimed, code and name untouched); region 3 ends at TB23_P(p), region 2 starts there;
// codes 31 and 32 write no name. Out-of-range states raise CalculationError.
void REG_PT(double p, double t, RegionCode& code, RegionName& name);

// ---- Enthalpy from pressure and temperature ----------------------------------

double HW_PT(double p, double t);  // region 1; refuses t > TS_P(p) + 0.0001
double HP_PT(double p, double t);  // region 2, no guard
double H5_PT(double p, double t);  // region 5 (1997 coefficients), no guard
double HSW_P(double p);            // saturated water h'; refuses p > PKR
double HSP_P(double p);            // saturated steam h"; refuses p > PKR
double H_PT(double p, double t);   // any region, chosen by REG_PT

// ---- Near-critical region: volume search and enthalpy ------------------------

double VW1_PT(double p, double t);  // region-1 specific volume, no guard
double VW_PT(double p, double t);   // region-1 specific volume; refuses t > TS_P(p) + 0.0001
double VP_PT(double p, double t);   // region-2 specific volume, no guard

double ZKR_VT(double v, double t);            // δ·φδ of region 3, i.e. p/(ρRT)
double FKR_VT(double v, double t, double p);  // zero where region 3 gives p at (v, t)

// March from start by step until the residual changes sign between two
// neighbours (a, b); more than 10000 steps raise "halt  в vkr2".
void vkr2(double start, double step, double p, double t, double& a, double& b);

// Bisection of the residual inside [va, vb] (either order) to a relative 1e-13.
double VKR_PT(double va, double vb, double p, double t);

// Region-3 volumes at (p, t): the liquid-side and the vapour-side root
// (equal except on the saturation line, where both are searched).
void VKR12_PT(double p, double t, double& vLiquid, double& vVapour);

// Region-3 enthalpy at (p, t) on the side kLiquidSide or kVapourSide.
double HKR_PT(double p, double t, int side);

// ---- Temperature from pressure and enthalpy ----------------------------------

double TW_PH(double p, double h);    // region 1 backward equation, °C
double TP2A_PH(double p, double h);  // subregion 2a backward equation, °C
double TP2B_PH(double p, double h);  // subregion 2b backward equation, °C
double TP2C_PH(double p, double h);  // subregion 2c backward equation, °C
double PB2C_H(double h);             // B2bc boundary pressure, MPa
double HB2C_P(double p);             // B2bc boundary enthalpy, kJ/kg

// Region of state of (p, h); as REG_PT, unclaimed states are left untouched.
void REG_PH(double p, double h, RegionCode& code, RegionName& name);

double T_PH3(double p, double h);  // region 3 by iteration over H_PT, °C
double T_PH(double p, double h);   // any region, chosen by REG_PH, °C; never across Ts(p)

// ---- For heat transfer: water/water_state.h ----------------------------------
// State_PT (every property at once), the single-property routines V_PT … PR_PT,
// Saturation_P (both saturated phases), PS_T, SIGMA_T and the transport
// properties at (t, ρ).

}  // namespace orvanta
