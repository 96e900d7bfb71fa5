// Where the program's regions of state meet, shared by REG_PT, REG_PH and the
// routines that choose a formula by the same lines.
#pragma once

#include "water/if97_tables.h"

namespace orvanta::if97 {

// Regions 1 and 3 meet at 350 °C; region 3 starts at kP13, region 1 ends there at h(p, 350 °C).
inline constexpr double kP13 = 16.5292;       // MPa
inline constexpr double kT13 = 623.15;        // K
inline constexpr double kT13Celsius = 350.0;  // °C, for the routines that take t
static_assert(kT13Celsius + kKelvinOffset == kT13);

inline constexpr double kT25 = 1073.15;  // K, end of region 2
inline constexpr double kT5 = 1273.15;   // K, end of region 5
inline constexpr double kP5 = 10.0;      // MPa, region 5 is taken only up to here
inline constexpr double kP2ab = 4.0;     // MPa, between subregions 2a and 2b
inline constexpr double kP2bc = 6.5467;  // MPa, where the B2bc line starts

// Top of the accepted pressures of REG_PT and REG_PH, with a rounding allowance.
inline constexpr double kPMax = 100.00000000001;  // MPa

// HW_PT and VW_PT take region 1 up to this far above TS_P(p).
inline constexpr double kRegion1Allowance = 0.0001;  // °C

}  // namespace orvanta::if97
