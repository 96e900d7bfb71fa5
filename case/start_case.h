// The window's start state, which the calculator starts from as well: the
// items FormCreate selects and the initial texts of the input fields as the
// window shows them (with a decimal comma).
#pragma once

#include <array>

#include "case/case_schema.h"
#include "case/sg_case.h"

namespace orvanta {

inline constexpr int kStartCoolantItem = 1;   // "natrium (Na)"
inline constexpr int kStartReheaterItem = 0;  // "(ПП  II  ПЕ) -> И -> Э"
inline constexpr std::int32_t kStartSectionSet = kSetWithSuperheater;  // "E + Ev + PS"
inline constexpr char kStartEvaporatorKind = kOnceThrough;

// By CaseInput, in reading order.
inline constexpr std::array<const char*, kCaseInputCount> kStartTexts = {
    "100", "14", "15", "525", "320", "210", "490", "80", "260", "490", "2", "0,4", "0,2", "6",
};

// The start options with the start texts read as the calculate command reads
// them, the series superheater; results all zero.
SgCase StartCase();

}  // namespace orvanta
