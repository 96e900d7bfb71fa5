// The temperature–heat diagram of a steam generator: for every section the
// coolant line over the water/steam line against the heat passed, and the
// smallest gap between them anywhere along the section, not only at its ends.
//
// Each section is a counter-flow exchanger with its own heat axis q, kW, from 0
// at the water/steam inlet to the section's load at its outlet. The coolant
// enters at q = load and leaves at q = 0; between its two boundary
// temperatures its temperature is linear in q (for the water coolant, its
// enthalpy at pTN is). The water side is followed by its temperature with
// H_PT, so the ends are exact.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "balance/coolant_path.h"
#include "balance/section.h"
#include "coolants/coolants.h"

namespace orvanta {

// What the diagram is drawn from: the sections of one run of the balance, and
// what the lines between their ends need.
struct DiagramInputs {
    CoolantCode coolant = 0;
    double pTN = 0;   // the coolant's pressure, MPa
    double XppB = 0;  // the reheater inlet's dryness; above 1 superheated
    Sections sections;
};

struct DiagramPoint {
    double q;         // kW from the water/steam inlet
    double tCoolant;  // °C
    double tWater;    // °C
};

struct DiagramSection {
    SectionKind kind;
    double load = 0;                       // kW
    double coolantFlow = 0;                // kg/s
    double coolantIn = 0, coolantOut = 0;  // °C, at q = load and q = 0
    double waterIn = 0, waterOut = 0;      // °C, at q = 0 and q = load
    // The smallest coolant − water difference over the section, ends included,
    // and where it lies as a fraction of the load; none for a zero load.
    std::optional<double> dtMin;
    double dtMinAt = 0;
    std::vector<DiagramPoint> points;  // from q = 0 to q = load; none for a zero load
};

struct Diagram {
    std::vector<DiagramSection> sections;  // economizer, evaporator, superheater, reheater
    // The section with the smallest gap and that gap; none when no section has a load.
    std::optional<SectionKind> pinchSection;
    double pinch = 0;
    bool crossed = false;  // the smallest gap is not above zero
};

// The coolant's temperature along a section as the diagram draws it: linear in
// q between its two ends, or in enthalpy at pTN for the water coolant. The
// section must outlive the line.
class CoolantLine {
public:
    CoolantLine(const DiagramInputs& in, const DiagramSection& s);
    double At(double q) const;  // °C at q kW

private:
    bool IsSaturation(double t) const;

    const DiagramSection& section_;
    bool water_;
    double pTN_, hIn_ = 0, hOut_ = 0;
};

inline constexpr int kDefaultDiagramPoints = 101;
inline constexpr int kMaxDiagramPoints = 100000;

// The sections given (or, where none are, those of the fields spelled out), at
// least `points` points each (2 … kMaxDiagramPoints). Water and coolant
// routines' stops pass through.
Diagram BuildDiagram(const DiagramInputs& in, int points = kDefaultDiagramPoints);

}  // namespace orvanta
