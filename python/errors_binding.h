// The project's errors as the module's exceptions (orvanta/_errors.py):
// a stop of a calculation is orvanta.CalculationError with its kind, message
// and hint; a case key, value or file the case cannot take is
// orvanta.CaseError; any other failure of the project is orvanta.Error.
#pragma once

#include <pybind11/pybind11.h>

#include <optional>
#include <string>

#include "case/case_failure.h"

namespace orvanta::python {

namespace py = pybind11;

// Every orvanta::Error a bound function lets through becomes its exception.
void RegisterErrorTranslation();

// Raises orvanta.CalculationError; `where` (a routine and its point) opens
// the text before the message, `point` and `index` become its attributes.
[[noreturn]] void RaiseCalculationError(const CaseFailure& failure,
                                        const std::optional<std::string>& hint,
                                        const std::string& where = {},
                                        const py::object& point = py::none(),
                                        const py::object& index = py::none());

// Raises orvanta.CaseError with the message.
[[noreturn]] void RaiseCaseError(const std::string& message);

}  // namespace orvanta::python
