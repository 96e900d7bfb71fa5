#include "tools/draw_schemes/schemes.h"

#include "balance/coolant_path.h"
#include "balance/options.h"
#include "case/option_choices.h"
#include "tools/draw_schemes/scheme_labels.h"

namespace orvanta::schemes {
namespace {

// The captions: a reheater placement's item, a natural-circulation
// superheater placement's item, or the set of sections with the evaporator.
void Caption(Scheme& s, char EvaporatorKind, std::int32_t SectionSet,
             std::int32_t ReheaterPlacement, std::int32_t SuperheaterPlacement) {
    if (SectionSet == kSetWithReheater) {
        for (const ReheaterChoice& c : kReheaterChoices)
            if (c.placement == ReheaterPlacement) {
                s.title = labels::kReheaterPlacement;
                s.caption = c.caption;
                s.picture = c.picture;
            }
        return;
    }
    const bool natural = EvaporatorKind == kNaturalCirculation;
    if (natural && SectionSet == kSetWithSuperheater) {
        for (const SuperheaterChoice& c : kSuperheaterChoices)
            if (c.placement == SuperheaterPlacement) {
                s.title = labels::kSuperheaterPlacement;
                s.caption = c.caption;
            }
        return;
    }
    s.title = natural ? labels::kNaturalCirculation : labels::kOnceThrough;
    s.caption = SectionSet == kSetEconomizerEvaporator ? labels::kSetEconomizerEvaporator
                                                       : labels::kSetWithSuperheater;
}

}  // namespace

std::optional<Scheme> SchemeOf(char EvaporatorKind, std::int32_t SectionSet,
                               std::int32_t ReheaterPlacement, std::int32_t SuperheaterPlacement) {
    const CoolantStages path =
        CoolantPath(EvaporatorKind, SectionSet, ReheaterPlacement, SuperheaterPlacement);
    if (path.empty()) return std::nullopt;
    Scheme s;
    Caption(s, EvaporatorKind, SectionSet, ReheaterPlacement, SuperheaterPlacement);
    s.drum = EvaporatorKind == kNaturalCirculation;
    // A parallel stage's first branch is one section, drawn beside the rows
    // of the second.
    for (const CoolantStage& stage : path) {
        const CoolantBranch& main = stage.back();
        if (stage.size() > 1) {
            s.side = stage.front().front();
            s.parallelFirst = static_cast<int>(s.mainPath.size());
        }
        s.mainPath.insert(s.mainPath.end(), main.begin(), main.end());
        if (stage.size() > 1) s.parallelLast = static_cast<int>(s.mainPath.size()) - 1;
    }
    return s;
}

std::vector<Scheme> PlacementSchemes() {
    std::vector<Scheme> schemes;
    for (const ReheaterChoice& choice : kReheaterChoices)
        schemes.push_back(
            *SchemeOf(kOnceThrough, kSetWithReheater, choice.placement, kSuperheaterSeries));
    return schemes;
}

}  // namespace orvanta::schemes
