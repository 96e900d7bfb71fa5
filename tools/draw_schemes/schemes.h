// The six reheater placements as the pictures show them: the sections along
// the coolant path and which of them the reheater runs beside.
#pragma once

#include <vector>

#include "balance/section.h"
#include "case/option_choices.h"

namespace orvanta::schemes {

struct Scheme {
    const ReheaterChoice* choice;       // caption and file name
    std::vector<SectionKind> mainPath;  // from the coolant inlet down
    // Rows of mainPath the reheater runs beside; first < 0: it is in mainPath.
    int parallelFirst = -1;
    int parallelLast = -1;
};

// In the order of the placement group's items, from the coolant paths.
std::vector<Scheme> AllSchemes();

}  // namespace orvanta::schemes
