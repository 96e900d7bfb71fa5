// How the coolant side of a section is balanced for each coolant code, and
// which kind of fluid each coolant is.
#pragma once

#include "coolants/coolants.h"

namespace orvanta {

enum class CoolantGroup {
    HeatCapacity,  // G·cp·ΔT with CP_TN: B C H K N P S
    Water,         // G·Δh with the water routines at the coolant pressure: W
    None,          // any other letter: the balance writes nothing
};

inline CoolantGroup GroupOf(CoolantCode code) {
    switch (code) {
        case 'B':
        case 'C':
        case 'H':
        case 'K':
        case 'N':
        case 'P':
        case 'S':
            return CoolantGroup::HeatCapacity;
        case 'W':
            return CoolantGroup::Water;
    }
    return CoolantGroup::None;
}

// The kind of fluid a coolant is, which its heat-transfer correlations go by.
enum class CoolantMedium {
    LiquidMetal,  // B K N P S
    Gas,          // C H
    Water,        // W, single-phase at the coolant pressure
    None,         // any other letter
};

inline CoolantMedium MediumOf(CoolantCode code) {
    switch (code) {
        case 'B':
        case 'K':
        case 'N':
        case 'P':
        case 'S':
            return CoolantMedium::LiquidMetal;
        case 'C':
        case 'H':
            return CoolantMedium::Gas;
        case 'W':
            return CoolantMedium::Water;
    }
    return CoolantMedium::None;
}

}  // namespace orvanta
