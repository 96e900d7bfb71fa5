// Pieces of the region-3 routines that the saturated enthalpies share.
#pragma once

#include "water/region3_isotherm.h"

namespace orvanta::if97 {

// HKR_PT's enthalpy at the volume v it found, with the isotherm's powers of τ.
double NearCriticalEnthalpy(double t, double v, const Region3Isotherm::TauPowers& tauPowers);

// VKR12_PT(p, ts) with ts = TS_P(p): both roots on the saturation line, remembered per pressure.
void SaturatedVolumes(double p, double ts, double& vWater, double& vSteam);

}  // namespace orvanta::if97
