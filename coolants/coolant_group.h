// How the coolant side of a section is balanced for each coolant code.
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

}  // namespace orvanta
