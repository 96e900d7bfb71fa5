// Which correlation gives a fluid's coefficient at a point, chosen in this one
// place from what the fluid is there and where it flows, never from the
// section's name; and the single-phase family as a table by name.
#pragma once

#include <array>
#include <string_view>

#include "coolants/coolant_group.h"
#include "sizing/correlations.h"

namespace orvanta {

// What a fluid is at one point, as the correlations tell it apart.
enum class LocalFluid {
    LiquidMetal,       // a liquid-metal coolant
    Gas,               // a gas coolant
    SinglePhaseWater,  // water or steam in one phase, the water coolant too
    BoilingWater,      // saturated, the wall wetted: 0 ≤ x < x_dr
    PostDryoutWater,   // saturated, the wall dry: x_dr ≤ x ≤ 1
};

// Where it flows: outside the tubes along the triangular bundle (on the
// lattice's D_h), or inside them (on d_i).
enum class FlowPlace { AlongBundle, InTubes };

enum class Correlation { Ushakov, Gnielinski, GungorWinterton, Groeneveld };

// The correlation for the fluid in that place. CalculationError where the
// model has none (a boiling water outside the tubes, a liquid metal inside).
Correlation ChooseCorrelation(LocalFluid fluid, FlowPlace place);

// A coolant as a local fluid (single-phase throughout). CalculationError for
// a letter that is no coolant.
LocalFluid CoolantFluid(CoolantMedium medium);

// ---- The single-phase family: Nu of the flow's groups ------------------------

// The groups a single-phase correlation may take at a point: Re and Pe on
// the correlation's own length, the fluid's Pr, the lattice's x = s/d_o.
struct ConvectionGroups {
    double Re = 0, Pr = 0, Pe = 0, pitch = 0;
};

// A range of the method checked at every point, on one of its groups.
struct GroupRange {
    const ValidityRange* range;
    double ConvectionGroups::*group;
};

struct ConvectionMethod {
    const char* name;
    Correlation correlation;
    double (*Nu)(const ConvectionGroups&);
    std::array<GroupRange, 2> ranges;
    // Below this Re the method takes the flow as laminar: a branch of the point.
    double laminarBelowRe;
};

// By name: "Ushakov" (liquid metals along a bundle), "Gnielinski" (tubes and
// channels, laminar Nu = 4.36 below Re 2300).
extern const std::array<ConvectionMethod, 2> kConvectionMethods;

// The method of that name, or none.
const ConvectionMethod* FindConvectionMethod(std::string_view name);
// The table's method of a single-phase correlation; CalculationError for the
// two-phase ones.
const ConvectionMethod& ConvectionMethodOf(Correlation correlation);

}  // namespace orvanta
