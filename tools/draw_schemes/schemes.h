// The schemes as the pictures show them: the sections along the coolant path,
// the one the coolant passes beside some of them, and the captions above.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "balance/section.h"

namespace orvanta::schemes {

struct Scheme {
    const char* title = "";    // the line above the caption: the option group or the evaporator
    const char* caption = "";  // the chosen item
    bool drum = false;         // the natural-circulation evaporator's drum
    std::vector<SectionKind> mainPath;  // from the coolant inlet down
    // The section the coolant passes beside rows parallelFirst … parallelLast
    // of mainPath; none: every section is in mainPath.
    std::optional<SectionKind> side;
    int parallelFirst = -1;
    int parallelLast = -1;
    const char* picture = nullptr;  // a reheater placement's file in FILE/
};

// The scheme of the options, from their coolant path; none where the options
// have no path.
std::optional<Scheme> SchemeOf(char EvaporatorKind, std::int32_t SectionSet,
                               std::int32_t ReheaterPlacement, std::int32_t SuperheaterPlacement);

// The six reheater placements, in the order of the placement group's items.
std::vector<Scheme> PlacementSchemes();

}  // namespace orvanta::schemes
