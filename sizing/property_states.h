// The sizing's properties from the water and coolant states: SI units, the
// heat capacities and the latent heat in J/(kg·K) and J/kg.
#pragma once

#include "coolants/coolant_state.h"
#include "sizing/section_sizing.h"

namespace orvanta {

// The coolant from its state in the property set (water's at pTN), the water
// and steam side from the IAPWS-IF97 states. Their stops pass through.
SizingProperties PropertiesOf(CoolantCode code, double pTN, PropertySet set);

}  // namespace orvanta
