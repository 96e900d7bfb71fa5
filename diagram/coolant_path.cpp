/*
 * Builds the coolant's path through the steam generator's sections as stages from the inlet
 * onward. Each stage holds branches in parallel, and each branch is a chain of section kinds in
 * series. The layout depends first on the section set and then on where the reheater sits.
 */
#include "balance/options.h"
#include "diagram/diagram.h"

namespace orvanta {

// EvaporatorKind matters only for the set with a superheater and a parallel superheater.
// ReheaterPlacement is read only when the set is neither of the two sets tested first.
std::vector<CoolantStage> CoolantPath(char EvaporatorKind, std::int32_t SectionSet,
                                      std::int32_t ReheaterPlacement,
                                      std::int32_t SuperheaterPlacement) {
    using K = SectionKind;
    const CoolantStage E{{K::Economizer}}, Ev{{K::Evaporator}}, PS{{K::Superheater}},
        PP{{K::Reheater}};
    if (SectionSet == kSetEconomizerEvaporator) return {Ev, E};
    if (SectionSet == kSetWithSuperheater) {
        if (EvaporatorKind == kNaturalCirculation && SuperheaterPlacement == kSuperheaterParallel)
            return {{{K::Superheater}, {K::Evaporator, K::Economizer}}};
        return {PS, Ev, E};
    }
    switch (ReheaterPlacement) {
        case kReheaterBesideSuperheater:
            return {{{K::Reheater}, {K::Superheater}}, Ev, E};
        case kReheaterBesideEvaporator:
            return {PS, {{K::Reheater}, {K::Evaporator}}, E};
        case kReheaterBesideEconomizer:
            return {PS, Ev, {{K::Reheater}, {K::Economizer}}};
        case kReheaterBesideEvaporatorEconomizer:
            return {PS, {{K::Reheater}, {K::Evaporator, K::Economizer}}};
        case kReheaterFirst:
            return {PP, PS, Ev, E};
        // Any placement not listed, unknown values included, puts the reheater after the
        // superheater.
        default:  // kReheaterAfterSuperheater
            return {PS, PP, Ev, E};
    }
}

}  // namespace orvanta
