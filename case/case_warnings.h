// What a calculated case lets pass that a designer should see: one line each,
// in the window's warning list, the calculator's "warnings" and its text form
// (OutcomeWarnings puts them together).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "case/case_schema.h"
#include "case/sg_case.h"
#include "diagram/diagram.h"

namespace orvanta {

// An input past its physical limit: the inputs it is about, the one it names
// first at the front, and its line.
struct InputWarning {
    std::vector<CaseInput> inputs;
    std::string text;
};

// How the lines name an input; without one, by its key ("TtnB").
using InputNamer = std::function<std::string(CaseInput)>;

// The inputs past their physical limits, each warning naming the input, its
// value and the limit.
std::vector<InputWarning> WarnedInputs(const SgCase& calculated, const InputNamer& name = {});
// Their lines, the inputs named by their keys.
std::vector<std::string> InputWarnings(const SgCase& calculated);

// The crossings inside a section that the end checks let pass, each naming
// the section, the gap and where it lies.
std::vector<std::string> CrossingWarnings(const Diagram& d);

}  // namespace orvanta
