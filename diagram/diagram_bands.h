// Where each section lies on the diagram's one heat axis.
#pragma once

#include <cstddef>
#include <vector>

#include "diagram/diagram.h"

namespace orvanta {

// A section's stretch of the axis, MW from the coolant's cold end.
struct DiagramBand {
    std::size_t section = 0;  // in Diagram::sections
    double from = 0, to = 0;
    std::size_t stage = 0;   // in the coolant path, inlet first
    std::size_t branch = 0;  // in the stage
};

// The path's loaded sections from the cold end (q = 0) to the coolant inlet:
// the path read backwards, so that every band's cold end faces the previous
// one and a stage's branches lie side by side, the reheater's outermost.
std::vector<DiagramBand> LayOutBands(const Diagram& diagram, const std::vector<CoolantStage>& path);

// The short names the scheme buttons use: E, Ev, PS, SS.
const char* ShortSectionName(SectionKind kind);

}  // namespace orvanta
