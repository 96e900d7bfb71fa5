// Water-side heat loads of the sections, kW (flow kg/s times enthalpy rise
// kJ/kg). Stops of the water routines pass through unchanged; an arithmetic
// fault (Kz = 0, an overflowing product) raises ArithmeticFault.
#pragma once

#include <cstdint>

namespace orvanta {

// Once-through evaporator. ReheaterFlag "Y" computes Qpp from the reheater
// state points, "N" sets it to 0, any other letter leaves it. SuperheaterFlag
// "Y" computes Qpe from Tpar, "N" sets it to 0 (Tpar is then not read), any
// other letter leaves it. Qpg is the sum of the four.
// Raises CalculationError " НЕВЕРНО ЗАДАНЫ xPPb или tPPb" for a superheated
// inlet (XppB > 1) below saturation, then " НЕВЕРНО ЗАДАНА tPPe" for an outlet
// below saturation.
void Q_PRT(char ReheaterFlag, char SuperheaterFlag, double D, double pRT, double Tpw, double Tpar,
           double Dpp, double XppB, double Ppp, double TppB, double TppE, double& Qpg, double& Qek,
           double& Qis, double& Qpe, double& Qpp);

// The reheated steam's enthalpy at the inlet, kJ/kg: wet of dryness XppB
// (XppB < 1), dry saturated (XppB = 1) or superheated at TppB (XppB > 1; the
// excess over 1 means nothing). " НЕВЕРНО ЗАДАНЫ xPPb или tPPb" for a
// superheated inlet below saturation.
double ReheaterInletEnthalpy(double XppB, double Ppp, double TppB);

// At the outlet, at TppE; " НЕВЕРНО ЗАДАНА tPPe" below saturation.
double ReheaterOutletEnthalpy(double Ppp, double TppE);

// Natural-circulation evaporator with blowdown Apr (% of D) and circulation
// ratio Kz. Writes Tz, the circulation water temperature in °C (one part of
// feedwater mixed with Kz - 1 parts of saturated water). SuperheaterFlag as
// in Q_PRT. No reheater: Qpp is not an output.
void Q_EC(char SuperheaterFlag, std::int32_t Kz, double D, double pRT, double Tpw, double Tpar,
          double Apr, double& Qpg, double& Qek, double& Qis, double& Qpe, double& Tz);

}  // namespace orvanta
