// Which formula each quantity of a point of a section comes from. The surface
// integral is cut wherever this changes between two points, so that no rule
// straddles a kink or a step.
#pragma once

#include <cstdint>
#include <span>

namespace orvanta {

struct PointBranch {
    // The coolant side: laminar (Nu = 4.36), the piece of its property
    // correlations by their breaks, and, for the water coolant, its
    // conductivity's piece (water/: ConductivityBranch).
    bool coolantLaminar = false;
    std::int8_t coolantPiece = 0;
    std::int8_t coolantConductivity = 0;
    // The water side while single-phase: laminar, its IF97 region by the
    // region temperatures, its conductivity's piece; after dryout, Groeneveld.
    bool waterLaminar = false;
    std::int8_t waterRegion = 0;
    std::int8_t waterConductivity = 0;
    bool postDryout = false;

    bool operator==(const PointBranch&) const = default;
};

// Whether the coolant's or the water's critical enhancement of the
// conductivity switches on or off between two points: its onset goes as a
// power below one of the distance (as √Δχ̄), which the integral's rules flatten.
inline bool EnhancementSwitches(const PointBranch& a, const PointBranch& b) {
    return (a.coolantConductivity != 0) != (b.coolantConductivity != 0) ||
           (a.waterConductivity != 0) != (b.waterConductivity != 0);
}

// How many of the rising thresholds lie at or below t: the piece t falls in.
inline int PieceOf(double t, std::span<const double> thresholds) {
    int n = 0;
    for (double b : thresholds) n += t >= b;
    return n;
}

}  // namespace orvanta
