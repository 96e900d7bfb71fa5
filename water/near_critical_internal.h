// Pieces of the region-3 routines that the saturated enthalpies share.
#pragma once

#include "water/region3_isotherm.h"

namespace orvanta::if97 {

// HKR_PT's enthalpy at the volume v it found, with the isotherm's powers of τ.
double NearCriticalEnthalpy(double t, double v, const Region3Isotherm::TauPowers& tauPowers);

// HKR_PT(p, ts, side) on the saturation line, ts = TS_P(p) and p <= PKR: the
// same value and the same errors, the volume remembered per pressure.
double SaturatedEnthalpy(double p, double ts, int side);

}  // namespace orvanta::if97
