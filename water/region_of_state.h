// REG_PT's and REG_PH's rules for the routines that need only the code: the
// same rules, without writing the name (a string) each time.
#pragma once

#include "water/water.h"

namespace orvanta::if97 {

// The code REG_PT writes, kRegionOutOfRange where no rule claims the state.
RegionCode RegionCodePT(double p, double t);

// The code REG_PH writes, and the enthalpies it worked out on the way: h at
// (p, 350 °C) always, and tB (°C) with h at (p, tB) where code is kRegionNearCritical.
struct RegionPH {
    RegionCode code;
    double h350;
    double tB;
    double hB;
};
RegionPH RegionOfStatePH(double p, double h);

}  // namespace orvanta::if97
