/*
 * Turns the project's C++ failures into the exception classes of orvanta._errors. Each raise
 * imports its class by name, builds an instance from the failure, sets it as Python's pending
 * error and throws py::error_already_set to carry it out. The registered translator checks
 * CaseError first, then the three stop types, and sends any other Error to orvanta.Error.
 */
#include "python/errors_binding.h"

#include "case/case_file.h"
#include "common/errors.h"

namespace orvanta::python {

namespace {

py::object ErrorClass(const char* name) {
    return py::module_::import("orvanta._errors").attr(name);
}

// pybind11 passes an error_already_set to Python with the error already set, so the instance built
// here is the one the caller sees.
[[noreturn]] void Raise(const py::object& type, const py::object& instance) {
    PyErr_SetObject(type.ptr(), instance.ptr());
    throw py::error_already_set();
}

}  // namespace

void RaiseCalculationError(const CaseFailure& failure, const std::optional<std::string>& hint,
                           const std::string& where, const py::object& point,
                           const py::object& index) {
    const py::object type = ErrorClass("CalculationError");
    const py::object no = py::none();
    // A missing hint and an empty where are both passed as None.
    Raise(type, type(failure.kind, failure.message, py::arg("hint") = hint ? py::cast(*hint) : no,
                     py::arg("where") = where.empty() ? no : py::cast(where),
                     py::arg("point") = point, py::arg("index") = index));
}

void RaiseCaseError(const std::string& message) {
    const py::object type = ErrorClass("CaseError");
    Raise(type, type(message));
}

void RegisterErrorTranslation() {
    py::register_exception_translator([](std::exception_ptr thrown) {
        if (!thrown) return;
        try {
            std::rethrow_exception(thrown);
        } catch (const CaseError& e) {
            try {
                // Raising here only throws error_already_set; restore puts the error back as
                // pending, which is how a translator reports to Python.
                RaiseCaseError(e.what());
            } catch (py::error_already_set& python) {
                python.restore();
            }
        } catch (const Error& e) {
            // CaseError was caught above, so only other Errors reach this test; those of the three
            // stop types carry their kind and message through FailureOf.
            const bool stop = dynamic_cast<const CalculationError*>(&e) != nullptr ||
                              dynamic_cast<const ArithmeticFault*>(&e) != nullptr ||
                              dynamic_cast<const InputConversionError*>(&e) != nullptr;
            try {
                if (stop) RaiseCalculationError(FailureOf(e), std::nullopt);
                const py::object type = ErrorClass("Error");
                Raise(type, type(e.what()));
            } catch (py::error_already_set& python) {
                python.restore();
            }
        }
    });
}

}  // namespace orvanta::python
