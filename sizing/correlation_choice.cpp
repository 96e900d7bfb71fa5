/*
 * Chooses the correlation for a fluid from what it is locally and where it flows, turns a coolant
 * medium into a local fluid, and keeps the single-phase methods in a two-entry table looked up by
 * name or by Correlation. A case the model does not cover ends in NoCorrelation, which throws
 * CalculationError with StopCode::BadArgument. Each table entry pairs a Nu function with two
 * validity ranges. Member pointers read both the Nu arguments and the range checks from the same
 * ConvectionGroups.
 */
#include "sizing/correlation_choice.h"

#include <string>

#include "common/errors.h"

namespace orvanta {
namespace {

// Adapters that give both correlations the table's signature, double(const ConvectionGroups&).
double UshakovOf(const ConvectionGroups& g) {
    return UshakovNu(g.pitch, g.Pe);
}

double GnielinskiOf(const ConvectionGroups& g) {
    return ForcedConvectionNu(g.Re, g.Pr);
}

// Marked noreturn so the switch cases below can end in this call without a return.
[[noreturn]] void NoCorrelation(const char* what) {
    throw CalculationError(StopCode::BadArgument, std::string("no correlation for ") + what);
}

}  // namespace

// Ushakov's laminarBelowRe is 0, so no positive Re counts as laminar. Gnielinski's is
// kLaminarReynolds (2300), the same threshold at which ForcedConvectionNu switches to 4.36.
const std::array<ConvectionMethod, 2> kConvectionMethods = {{
    {"Ushakov",
     Correlation::Ushakov,
     &UshakovOf,
     {{{&kUshakovPitch, &ConvectionGroups::pitch}, {&kUshakovPe, &ConvectionGroups::Pe}}},
     0},
    {"Gnielinski",
     Correlation::Gnielinski,
     &GnielinskiOf,
     {{{&kGnielinskiRe, &ConvectionGroups::Re}, {&kGnielinskiPr, &ConvectionGroups::Pr}}},
     kLaminarReynolds},
}};

// An exact, case-sensitive match: "gnielinski" gives nullptr.
const ConvectionMethod* FindConvectionMethod(std::string_view name) {
    for (const ConvectionMethod& m : kConvectionMethods)
        if (name == m.name) return &m;
    return nullptr;
}

// Only Ushakov and Gnielinski are in the table, so GungorWinterton and Groeneveld reach the throw.
const ConvectionMethod& ConvectionMethodOf(Correlation correlation) {
    for (const ConvectionMethod& m : kConvectionMethods)
        if (m.correlation == correlation) return m;
    NoCorrelation("a two-phase flow among the single-phase methods");
}

// Example: BoilingWater InTubes gives GungorWinterton, while BoilingWater AlongBundle throws. No
// case falls through to the next, because NoCorrelation never returns.
Correlation ChooseCorrelation(LocalFluid fluid, FlowPlace place) {
    const bool bundle = place == FlowPlace::AlongBundle;
    switch (fluid) {
        case LocalFluid::LiquidMetal:
            if (bundle) return Correlation::Ushakov;
            NoCorrelation("a liquid metal inside the tubes");
        case LocalFluid::Gas:
        case LocalFluid::SinglePhaseWater:
            return Correlation::Gnielinski;
        case LocalFluid::BoilingWater:
            if (!bundle) return Correlation::GungorWinterton;
            NoCorrelation("boiling water outside the tubes");
        case LocalFluid::PostDryoutWater:
            if (!bundle) return Correlation::Groeneveld;
            NoCorrelation("water after dryout outside the tubes");
    }
    // Reached only for a value outside the enum's named ones, such as an integer cast to
    // LocalFluid.
    NoCorrelation("an unknown fluid");
}

LocalFluid CoolantFluid(CoolantMedium medium) {
    switch (medium) {
        case CoolantMedium::LiquidMetal:
            return LocalFluid::LiquidMetal;
        case CoolantMedium::Gas:
            return LocalFluid::Gas;
        case CoolantMedium::Water:
            return LocalFluid::SinglePhaseWater;
        case CoolantMedium::None:
            break;
    }
    NoCorrelation("a coolant code that names no coolant");
}

}  // namespace orvanta
