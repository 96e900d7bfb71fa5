// The case layer's results as Python values, under the keys of the
// calculator's JSON (orvanta-calc case, size, diagram --format json), so that
// a record from Python and one from the calculator compare key by key.
#pragma once

#include <pybind11/pybind11.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "case/case_failure.h"
#include "case/case_sizing.h"
#include "case/sg_case.h"
#include "diagram/diagram.h"
#include "sizing/section_sizing.h"

namespace orvanta::python {

namespace py = pybind11;

// A JSON value as Python's json module would read it: dicts in their order,
// lists, floats, ints, strings, None.
py::object ToPython(const nlohmann::ordered_json& value);

nlohmann::ordered_json FailureRecord(const CaseFailure& failure);  // kind, message

// size: every section's numbers, the totals, the warnings.
nlohmann::ordered_json SizingRecord(const Sizing& sizing);

// diagram: every section with its points (with the local sizing's values
// beside each point where local is given), the pinch, the stop in the heads.
nlohmann::ordered_json DiagramRecord(const Diagram& diagram,
                                     const std::optional<CaseFailure>& headsStop,
                                     const DiagramSizing* local);

// A sized study step's or goal seek's sizing numbers of the case's scheme.
nlohmann::ordered_json SizedRecord(const SgCase& calculated, const Sizing& sizing);

}  // namespace orvanta::python
