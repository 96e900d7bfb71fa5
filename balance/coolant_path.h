// The coolant's path through the sections of every scheme, in one table: the
// profile steps along it, the diagram lays its bands out by it, the scheme
// pictures and the report draw it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "balance/section.h"

namespace orvanta {

// Inlet first: each stage holds one branch, or two that the coolant passes
// side by side; a branch is a chain of sections in the coolant's order. In a
// parallel stage the first branch is one section, which takes the share of the
// coolant flow its load has in the stage; the second takes the rest.
using CoolantBranch = std::vector<SectionKind>;
using CoolantStage = std::vector<CoolantBranch>;
using CoolantStages = std::vector<CoolantStage>;

// How the profile finds a section's coolant ends: stepped down from the
// temperature ahead of it, stepped up from the one after it, or taken from its
// neighbours without a step of its own.
enum class CoolantStep { Down, Up, Between };

struct CoolantScheme {
    CoolantStages stages;
    std::array<CoolantStep, kSectionKindCount> steps;  // by SectionKind
};

// The scheme of the options, or none where the profile knows no path: a set
// other than 1, 2, 4, set 4 with the natural-circulation evaporator or a
// reheater placement other than 11 … 16, or the natural-circulation set 2 with
// a superheater placement other than 1 and 11.
const CoolantScheme* FindCoolantScheme(char EvaporatorKind, std::int32_t SectionSet,
                                       std::int32_t ReheaterPlacement,
                                       std::int32_t SuperheaterPlacement);

// The stages of FindCoolantScheme; none where it finds no scheme.
CoolantStages CoolantPath(char EvaporatorKind, std::int32_t SectionSet,
                          std::int32_t ReheaterPlacement, std::int32_t SuperheaterPlacement);

}  // namespace orvanta
