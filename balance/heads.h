// Temperature heads: every section end checked (the coolant hotter than the
// water or steam), the mean head of each section and the pinch at the
// evaporator, all in °C.
#pragma once

#include <cstdint>

namespace orvanta {

// Logarithmic mean head of one section from its four end temperatures; equal
// end heads give that head. Flow "P" counter-flow, "W" parallel flow; any
// other letter leaves dt. Raises CalculationError (the two-line T_NAP text)
// when the coolant is not hotter than the working fluid at an end.
void T_NAP(char Flow, double T1in, double t2in, double T1out, double t2out, double& dt);

// The heads of the sections the set has (1, 2 or 4), checked in the order
// economizer, evaporator, superheater, reheater; dtminIs := TtnIsE - TS_P(pRT).
// The economizer's water inlet is Tz for kind "E", Tpw otherwise. Set 4 raises
// CalculationError "Останов в пр.NAPOR. Неверно xPPb,pPP,tPPb,tPPe" when TppB
// or TppE is below TS_P(Ppp).
void NAPOR(char EvaporatorKind, char FlowEk, char FlowIs, char FlowPe, char FlowPp,
           std::int32_t SectionSet, double pRT, double Tpw, double Tpar, double XppB, double Ppp,
           double TppB, double TppE, double Tz, double TtnPPb, double TtnPPe, double TtnPeB,
           double TtnPeE, double TtnIsB, double TtnIsE, double TtnEkB, double TtnEkE, double& dtEk,
           double& dtIs, double& dtPe, double& dtPp, double& dtminIs);

}  // namespace orvanta
