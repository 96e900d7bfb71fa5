// Primary coolants: property correlations, heat capacity by coolant code, and
// the coolant side of the heat balance.
#pragma once

#include "coolants/correlations.h"
#include "coolants/property_set.h"

namespace orvanta {

// ---- Coolant codes and heat capacity -----------------------------------------

// The primary coolant, one upper-case letter: W water, N sodium, K potassium,
// P lead, H helium, C carbon dioxide, B lead–bismuth (44.5 % Pb + 55.5 % Bi),
// S sodium–potassium (44 % Na + 56 % K).
using CoolantCode = char;

// Heat capacity of the coolant named by code at t °C, kJ/(kg·K); for W or an
// unknown letter (lower case included) cp is left as it was. The range stop of
// the coolant's correlation applies; B, H and S take any temperature.
void CP_TN(CoolantCode code, double t, double& cp);

// The same selection in a property set: Specified is CP_TN itself; Handbook
// takes the handbooks' heat capacity (sodium, potassium, lead, lead–bismuth,
// helium; sodium–potassium and CO2 as specified) and stops outside its range
// with a message naming coolant, property, temperature, range and source.
void CP_TN(CoolantCode code, double t, PropertySet set, double& cp);

// ---- Coolant-side balance -----------------------------------------------------
//
// Loads in kW, flows in kg/s, temperatures in °C, pTN in MPa (water only, which
// is balanced by H_PT/T_PH enthalpies at pTN). For a code that is neither
// water nor one CP_TN knows, nothing is written. The correlations' and the
// water routines' stops pass through; a fault (a zero divisor, an overflow)
// raises ArithmeticFault. The heat capacity is that of the property set
// (CP_TN with the set); the specified set is the default.

// Share of the coolant-side heat that the water side receives.
inline constexpr double HeatRetention = 0.98;

// Coolant flow, kg/s, from the section loads (kW) and the coolant temperatures
// at the inlet and the outlet of the steam generator; cp is taken at their
// mean. Equal temperatures (equal enthalpies for W) raise ArithmeticFault.
void G_TN(CoolantCode code, double pTN, double TtnB, double TtnE, double Qek, double Qis,
          double Qpe, double Qpp, double& Gtn, PropertySet set = PropertySet::Specified);

// Coolant temperatures at the ends of one section: the end passed as 0 is
// computed, the other is copied; with both ends non-zero nothing is written.
// CalculationError when Gsec is 0, when both ends are 0, or when the
// heat-capacity iteration has not settled in kSectionPassLimit passes.
void T_TN(CoolantCode code, double Qsec, double Gsec, double TsecB, double TsecE, double pTN,
          double& inlet, double& outlet, PropertySet set = PropertySet::Specified);

inline constexpr int kSectionPassLimit = 1000;

}  // namespace orvanta
