// The whole property state of a primary coolant at its temperature and
// pressure, in SI units, from either of two sets of property data.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "coolants/coolants.h"

namespace orvanta {

// The sets (coolants/property_set.h): "specified", the coolants' own
// correlations (CWNA, SWKL, CWPB, SWHE, SWCO2, CP_TN) completed where they
// serve no value; "handbook", the published handbooks that designers of each
// coolant work with, CO2 and water as in the specified set.

struct CoolantState {
    double rho = 0;     // density, kg/m³
    double cp = 0;      // isobaric heat capacity, kJ/(kg·K)
    double lambda = 0;  // thermal conductivity, W/(m·K)
    double mu = 0;      // dynamic viscosity, Pa·s
    double nu = 0;      // kinematic viscosity, m²/s
    double Pr = 0;      // Prandtl number
    // Specified set only: a lead–bismuth or sodium–potassium property taken
    // outside the range its source states, one sentence each.
    std::vector<std::string> warnings;
};

// The temperatures, °C, rising, where a property of the specified state
// changes formula: lead's conductivity (CWPB), potassium's heat capacity
// (SWKL); none for the other coolants (water's pieces are its own).
std::span<const double> SpecifiedPropertyBreaks(CoolantCode code);

// True for the coolants whose state depends on the pressure: W, H, C.
bool StateNeedsPressure(CoolantCode code);

// The state of the coolant named by code at t °C and pTN MPa (pTN is used by
// W, H and C only; water is State_PT's in both sets). CalculationError for a code that is no
// coolant, for a gas at a pressure that is not positive, and, with the handbook set, for a
// temperature or a pressure outside a property's range: the message names
// the coolant, the property, the temperature, the range and the source. The
// specified correlations' own range stops pass through.
CoolantState State_TN(CoolantCode code, double t, double pTN, PropertySet set);

}  // namespace orvanta
