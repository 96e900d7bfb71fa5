// What a calculated case lets pass that a designer should see: one line each,
// in the window's warning list, the calculator's "warnings" and its text form.
#pragma once

#include <string>
#include <vector>

#include "case/sg_case.h"

namespace orvanta {

// For a case the calculate command has just run without a stop: the inputs
// past their physical limits, then the diagram's crossings.
std::vector<std::string> CaseWarnings(const SgCase& calculated);

// The inputs alone, each warning naming the input, its value and the limit.
std::vector<std::string> InputWarnings(const SgCase& calculated);

}  // namespace orvanta
