// The window's start state, which the command-line calculator also starts
// from: the items FormCreate selects and the initial texts of the input fields
// as the window shows them (with a decimal comma).
#pragma once

#include <array>

#include "app/case/calculate_command.h"

namespace orvanta {

inline constexpr int kStartCoolantItem = 1;   // "natrium (Na)"
inline constexpr int kStartReheaterItem = 0;  // "(ПП  II  ПЕ) -> И -> Э"
// FormCreate also checks "E + Ev + PS" and the once-through evaporator.

// By CaseInput, in reading order.
inline constexpr std::array<const char*, kCaseInputCount> kStartTexts = {
    "100", "14", "15", "525", "320", "210", "490", "80", "260", "490", "2", "0,4", "0,2", "6",
};

}  // namespace orvanta
