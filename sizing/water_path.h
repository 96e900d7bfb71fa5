// A section's water side as the balance left it: its pressure and flow, the
// enthalpies at q = 0 and at the load, and the stretches of one regime each
// along the load, with the dryout place where the water dries out inside.
#pragma once

#include <optional>
#include <vector>

#include "common/checked_math.h"
#include "sizing/section_sizing.h"

namespace orvanta {

enum class WaterRegime { SinglePhase, Boiling, PostDryout };

// A stretch of the section in one water regime, q in kW. A single-phase
// stretch follows the water's temperature from tA to tB, whose enthalpies
// are hA and hB.
struct Stretch {
    WaterRegime regime;
    double qA, qB;
    double tA = 0, tB = 0, hA = 0, hB = 0;
};

struct WaterPath {
    double p = 0, flow = 0, hIn = 0, hOut = 0;  // MPa, kg/s, kJ/kg
    double hLiquid = 0, hVapour = 0;            // while two-phase: h′, h″
    std::vector<Stretch> stretches;             // in order along the load
    std::optional<double> dryoutAt;             // fraction of the load
};

// The enthalpy at q kW, linear in q from hIn to hOut.
inline double EnthalpyAt(const WaterPath& w, double q, double load) {
    return CheckFinite(w.hIn + (w.hOut - w.hIn) * Div(q, load));
}

// The balance's own section of the kind the diagram drew; CalculationError
// where it has none.
const Section& BalanceSectionOf(const SizingInputs& in, SectionKind kind);

// The water's path through a section from the ends and the flow the balance
// gave it: the economizer and the superheater single-phase, the evaporator
// two-phase from its saturated inlet, the reheater two-phase up to dry steam
// where its inlet is wet; a two-phase stretch cut at the section's dryout
// quality where that lies inside it.
WaterPath PathOf(const SizingInputs& in, const DiagramSection& s);

}  // namespace orvanta
