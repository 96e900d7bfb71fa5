// What a calculated case lets pass that a designer should see: one line each,
// in the window's warning list, the calculator's "warnings" and its text form
// (OutcomeWarnings puts them together).
#pragma once

#include <string>
#include <vector>

#include "case/sg_case.h"
#include "diagram/diagram.h"

namespace orvanta {

// The inputs past their physical limits, each warning naming the input, its
// value and the limit.
std::vector<std::string> InputWarnings(const SgCase& calculated);

// The crossings inside a section that the end checks let pass, each naming
// the section, the gap and where it lies.
std::vector<std::string> CrossingWarnings(const Diagram& d);

}  // namespace orvanta
