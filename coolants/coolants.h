// Primary coolants: property correlations, heat capacity by coolant code, and
// the coolant side of the heat balance.
#pragma once

namespace orvanta {

// ---- Coolant-side balance -----------------------------------------------------

// Share of the coolant-side heat that the water side receives.
inline constexpr double HeatRetention = 0.98;

// Heat capacity of the coolant named by code at t °C, kJ/(kg·K); for W or an
// unknown letter cp is left as it was.
void CP_TN(char code, double t, double& cp);

// Coolant flow, kg/s, from the section loads (kW) and the coolant temperatures
// at the inlet and the outlet of the steam generator.
void G_TN(char code, double pTN, double TtnB, double TtnE, double Qek, double Qis, double Qpe,
          double Qpp, double& Gtn);

// Coolant temperatures at the ends of one section: the end passed as 0 is
// computed, the other is copied.
void T_TN(char code, double Qsec, double Gsec, double TsecB, double TsecE, double pTN,
          double& inlet, double& outlet);

}  // namespace orvanta
