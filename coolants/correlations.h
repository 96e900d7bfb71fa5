// Temperature correlations of the coolant properties.
//
// Every routine takes a property letter (upper or lower case) and t in °C and
// yields one value. The range is tested before the letter: a temperature out
// of range raises CalculationError with the routine's diagnostic text, whatever
// the letter. A letter the routine does not serve raises CalculationError too
// (SWHE excepted, which leaves its output as it was). No value is NaN or
// infinite: such a result raises ArithmeticFault.
#pragma once

namespace orvanta {

// C heat capacity, L thermal conductivity, M dynamic viscosity, N kinematic
// viscosity, P Prandtl number, R density.
using PropertyCode = char;

// Lead, 300…800 °C. C kJ/(kg·K) (constant 0.1473), L W/(m·K), N m²/s, P the
// Prandtl number, R kg/m³; M is not served. L changes formula at
// kLeadConductivityBreak (the upper one from there on).
double CWPB(PropertyCode letter, double t);
inline constexpr double kLeadConductivityBreak = 550;  // °C

// Potassium, 100…1200 °C (its message names 100-800). C kJ/(kg·K), L W/(m·K),
// M 1e-6 Pa·s, N m²/s, P the Prandtl number, R kg/m³. C changes formula at
// kPotassiumHeatCapacityBreak (the upper one from there on).
double SWKL(PropertyCode letter, double t);
inline constexpr double kPotassiumHeatCapacityBreak = 500;  // °C

// Sodium, 0…800 °C, quintics in t/100. C kJ/(kg·K), L W/(m·K), M 1e-6 Pa·s,
// P 1e4 × the Prandtl number, R kg/m³; N is not served.
double CWNA(PropertyCode letter, double t);

// Helium, any temperature. Writes through value the property of the letter
// (R, C, L, M, N, P: one of the six routines below); any other letter writes
// nothing.
void SWHE(PropertyCode letter, double t, double& value);
void RHE_T(double t, double& value);  // density, kg/m³ (gas at low pressure)
void CHE_T(double t, double& value);  // heat capacity, kJ/(kg·K): 5.193, t unused
void LHE_T(double t, double& value);  // thermal conductivity, W/(m·K)
void MHE_T(double t, double& value);  // dynamic viscosity, 1e-6 Pa·s
void NHE_T(double t, double& value);  // kinematic viscosity, 1e-5 m²/s
void PHE_T(double t, double& value);  // Prandtl number

// Carbon dioxide, 0…1000 °C. C kJ/(kg·K), L W/(m·K), M 1e-6 Pa·s, N m²/s,
// P the Prandtl number, R kg/m³ (gas at low pressure).
double SWCO2(PropertyCode letter, double t);

}  // namespace orvanta
