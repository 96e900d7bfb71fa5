#include "balance/coolant_path.h"

#include "balance/options.h"

namespace orvanta {
namespace {

constexpr std::int32_t kAny = 0;

struct SchemeRow {
    char kind;  // EvaporatorKind; 0 either
    std::int32_t set;
    std::int32_t placement;  // set 4: ReheaterPlacement; natural set 2: SuperheaterPlacement
    CoolantScheme scheme;
};

// Down, Up and Between are given by SectionKind: economizer, evaporator,
// superheater, reheater. A hot-side section ahead of a parallel stage is
// stepped down from TtnB, a cold-side one after it up from TtnE; a branch
// beside the group runs between its junctions.
const std::vector<SchemeRow>& Rows() {
    using K = SectionKind;
    constexpr CoolantStep D = CoolantStep::Down, U = CoolantStep::Up, B = CoolantStep::Between;
    const CoolantBranch E{K::Economizer}, Ev{K::Evaporator}, PS{K::Superheater}, PP{K::Reheater};
    static const std::vector<SchemeRow> rows = {
        // "E + Ev": the economizer's outlet is the given coolant outlet.
        {0, kSetEconomizerEvaporator, kAny, {{{Ev}, {E}}, {B, D, B, B}}},
        {kOnceThrough, kSetWithSuperheater, kAny, {{{PS}, {Ev}, {E}}, {D, D, D, B}}},
        {kNaturalCirculation,
         kSetWithSuperheater,
         kSuperheaterSeries,
         {{{PS}, {Ev}, {E}}, {D, D, D, B}}},
        {kNaturalCirculation,
         kSetWithSuperheater,
         kSuperheaterParallel,
         {{{PS, {K::Evaporator, K::Economizer}}}, {U, B, B, B}}},
        {kOnceThrough,
         kSetWithReheater,
         kReheaterBesideSuperheater,
         {{{PP, PS}, {Ev}, {E}}, {U, U, B, B}}},
        {kOnceThrough,
         kSetWithReheater,
         kReheaterBesideEvaporator,
         {{{PS}, {PP, Ev}, {E}}, {U, B, D, B}}},
        {kOnceThrough,
         kSetWithReheater,
         kReheaterBesideEconomizer,
         {{{PS}, {Ev}, {PP, E}}, {B, D, D, B}}},
        {kOnceThrough,
         kSetWithReheater,
         kReheaterBesideEvaporatorEconomizer,
         {{{PS}, {PP, {K::Evaporator, K::Economizer}}}, {B, D, D, B}}},
        {kOnceThrough, kSetWithReheater, kReheaterFirst, {{{PP}, {PS}, {Ev}, {E}}, {U, U, U, U}}},
        {kOnceThrough,
         kSetWithReheater,
         kReheaterAfterSuperheater,
         {{{PS}, {PP}, {Ev}, {E}}, {U, U, U, U}}},
    };
    return rows;
}

}  // namespace

const CoolantScheme* FindCoolantScheme(char EvaporatorKind, std::int32_t SectionSet,
                                       std::int32_t ReheaterPlacement,
                                       std::int32_t SuperheaterPlacement) {
    const std::int32_t placement = SectionSet == kSetWithReheater          ? ReheaterPlacement
                                   : EvaporatorKind == kNaturalCirculation ? SuperheaterPlacement
                                                                           : kAny;
    for (const SchemeRow& row : Rows()) {
        if (row.set != SectionSet || (row.kind != 0 && row.kind != EvaporatorKind)) continue;
        if (row.placement == kAny || row.placement == placement) return &row.scheme;
    }
    return nullptr;
}

CoolantStages CoolantPath(char EvaporatorKind, std::int32_t SectionSet,
                          std::int32_t ReheaterPlacement, std::int32_t SuperheaterPlacement) {
    const CoolantScheme* scheme =
        FindCoolantScheme(EvaporatorKind, SectionSet, ReheaterPlacement, SuperheaterPlacement);
    return scheme != nullptr ? scheme->stages : CoolantStages{};
}

}  // namespace orvanta
