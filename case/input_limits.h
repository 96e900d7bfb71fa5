// Physical limits the heat balance does not check: past them the results are
// still computed as they come, with a warning that names the input.
#pragma once

#include "coolants/coolants.h"

namespace orvanta {

// The lowest coolant temperature, °C, for the coolants whose correlations
// take temperatures they were not made for: the melting points of sodium,
// lead and the lead–bismuth eutectic, the lowest one of any sodium–potassium
// alloy (their eutectic), absolute zero for helium. Potassium and CO2 stop on
// their own ranges; water goes by its own routines.
struct CoolantLimit {
    CoolantCode code;
    const char* coolant;
    const char* what;
    double lowest;
};

inline constexpr CoolantLimit kCoolantLimits[] = {
    {'N', "sodium", "melting point", 97.8},
    {'P', "lead", "melting point", 327.5},
    {'B', "lead-bismuth", "melting point", 125.0},
    {'S', "sodium-potassium", "lowest melting point of any sodium-potassium alloy", -12.6},
    {'H', "helium", "absolute zero", -273.15},
};

}  // namespace orvanta
