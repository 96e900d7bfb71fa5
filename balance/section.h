// The sections of a steam generator as values: what the balance gives each
// section, built once from a run of the balance for the diagram and whatever
// reads a section after it.
#pragma once

#include <optional>
#include <vector>

namespace orvanta {

enum class SectionKind { Economizer, Evaporator, Superheater, Reheater };
inline constexpr int kSectionKindCount = 4;

// "economizer", "evaporator", "superheater", "reheater".
const char* SectionName(SectionKind kind);

// The water or steam at one end of a section.
struct WaterEnd {
    double p = 0;     // MPa
    double t = 0;     // °C
    double h = 0;     // kJ/kg; 0 in a section without load, whose ends are not looked up
    double flow = 0;  // kg/s, the same at both ends
};

struct Section {
    SectionKind kind = SectionKind::Economizer;
    double load = 0;                       // kW
    double coolantFlow = 0;                // kg/s
    double coolantIn = 0, coolantOut = 0;  // °C
    WaterEnd waterIn, waterOut;
    // The balance's logarithmic mean head, °C; none where the heads stopped.
    std::optional<double> meanHead;
    // Coolant − water at the coolant's inlet end (against the water outlet) and
    // at its outlet end (against the water inlet), °C; none where that overflows.
    std::optional<double> hotEndHead, coldEndHead;
};

// Economizer, evaporator, then the superheater and the reheater the set has.
using Sections = std::vector<Section>;

}  // namespace orvanta
