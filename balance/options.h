// The option letters and codes the heat-balance routines branch on.
#pragma once

#include <cstdint>

namespace orvanta {

// SuperheaterFlag, ReheaterFlag.
inline constexpr char kSectionPresent = 'Y';
inline constexpr char kSectionAbsent = 'N';

// EvaporatorKind.
inline constexpr char kNaturalCirculation = 'E';
inline constexpr char kOnceThrough = 'P';

// FlowEk, FlowIs, FlowPe, FlowPp.
inline constexpr char kCounterFlow = 'P';
inline constexpr char kParallelFlow = 'W';

// SectionSet.
inline constexpr std::int32_t kSetEconomizerEvaporator = 1;  // "E + Ev"
inline constexpr std::int32_t kSetWithSuperheater = 2;       // "E + Ev + PS"
inline constexpr std::int32_t kSetWithReheater = 4;          // "E + Ev + PS + SS"

// SuperheaterPlacement (natural circulation).
inline constexpr std::int32_t kSuperheaterSeries = 1;     // "ПЕ -> И -> Э"
inline constexpr std::int32_t kSuperheaterParallel = 11;  // "ПЕ II ( И + Э)"

// ReheaterPlacement (once-through, set 4); II joins sections in parallel.
inline constexpr std::int32_t kReheaterBesideSuperheater = 11;  // "(ПП  II  ПЕ) -> И -> Э"
inline constexpr std::int32_t kReheaterBesideEvaporator = 12;   // "ПЕ -> (ПП  II  И) -> Э"
inline constexpr std::int32_t kReheaterBesideEconomizer = 13;   // "ПЕ -> И -> (ПП  II  Э)"
inline constexpr std::int32_t kReheaterBesideEvaporatorEconomizer = 14;  // "ПЕ -> (ПП  II  Э+И)"
inline constexpr std::int32_t kReheaterFirst = 15;             // "ПП -> ПЕ -> И -> Э"
inline constexpr std::int32_t kReheaterAfterSuperheater = 16;  // "ПЕ -> ПП -> И -> Э"

}  // namespace orvanta
