/*
 * Builds the sizing's property callbacks from the water and coolant states, turning heat
 * capacities and the latent heat from kilojoules into joules.
 */
#include "sizing/property_states.h"

#include "water/water_state.h"

namespace orvanta {
namespace {

constexpr double kJoulesPerKilojoule = 1000;

FluidState FromWater(const WaterState& w) {
    // A cp of 4.18 kJ/(kg·K) becomes 4180 J/(kg·K).
    return {w.rho, w.cp * kJoulesPerKilojoule, w.mu, w.lambda, w.Pr, ConductivityBranch(w)};
}

}  // namespace

SizingProperties PropertiesOf(CoolantCode code, double pTN, PropertySet set) {
    SizingProperties p;
    // Water as the coolant is the same state as on the water side, with its branch.
    if (code == 'W')
        p.coolant = [pTN](double t) { return FromWater(State_PT(pTN, t)); };
    else
        p.coolant = [code, pTN, set](double t) {
            const CoolantState c = State_TN(code, t, pTN, set);
            // No conductivity branch is given, so it stays at its default.
            return FluidState{c.rho, c.cp * kJoulesPerKilojoule, c.mu, c.lambda, c.Pr};
        };
    // The water side takes its pressure on each call rather than holding pTN.
    p.water = [](double pressure, double t) { return FromWater(State_PT(pressure, t)); };
    p.saturation = [](double pressure) {
        const SaturationStates s = Saturation_P(pressure);
        return SaturatedWater{FromWater(s.liquid), FromWater(s.vapour), s.r * kJoulesPerKilojoule};
    };
    return p;
}

}  // namespace orvanta
