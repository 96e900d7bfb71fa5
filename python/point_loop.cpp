/*
 * Holds the non-template steps of the point loop: the failure policy, conversion to float64, NumPy
 * broadcasting of shapes and strides, the exception for a failed point and the shape of the
 * returned value. BroadcastArguments calls AsDoubles, BroadcastShape and StridesOver. MapPoints
 * calls FailurePolicy before the loop and ReturnedValue after it, and FillPoints calls
 * RaisePointFailure when a loop under "raise" has stopped.
 */
#include "python/point_loop.h"

#include <string>

#include "common/format.h"
#include "python/errors_binding.h"

namespace orvanta::python {

OnFailure FailurePolicy(const py::object& errors, bool anyArray) {
    if (errors.is_none()) return anyArray ? OnFailure::Nan : OnFailure::Raise;
    // Only a str spelled exactly "nan" or "raise" is accepted; "NaN" or True falls through to the
    // ValueError.
    if (py::isinstance<py::str>(errors)) {
        const std::string name = errors.cast<std::string>();
        if (name == "nan") return OnFailure::Nan;
        if (name == "raise") return OnFailure::Raise;
    }
    throw py::value_error("errors: \"nan\" or \"raise\", not " +
                          py::repr(errors).cast<std::string>());
}

py::array_t<double, py::array::forcecast> AsDoubles(const py::handle& value, const char* name) {
    // A null array where NumPy cannot convert it, its error cleared.
    if (auto doubles = py::array_t<double, py::array::forcecast>::ensure(value)) return doubles;
    throw py::type_error(std::string(name) + ": a number or an array of numbers, not " +
                         py::repr(value).cast<std::string>());
}

namespace {

// A one-axis shape keeps Python's trailing comma: {3} gives "(3,)", {2, 3} gives "(2, 3)" and no
// axes give "()".
std::string ShapeText(const std::vector<py::ssize_t>& shape) {
    std::string text = "(";
    for (std::size_t i = 0; i < shape.size(); ++i)
        text += (i > 0 ? ", " : "") + std::to_string(shape[i]);
    return text + (shape.size() == 1 ? ",)" : ")");
}

}  // namespace

// Shapes are aligned on their last axis and padded with 1 in front; each axis takes its one size
// other than 1, so (3,) with (2, 1) gives (2, 3).
std::vector<py::ssize_t> BroadcastShape(const std::vector<std::vector<py::ssize_t>>& shapes) {
    std::size_t nd = 0;
    for (const auto& s : shapes) nd = std::max(nd, s.size());
    std::vector<py::ssize_t> shape(nd, 1);
    for (const auto& s : shapes) {
        for (std::size_t k = 0; k < s.size(); ++k) {
            py::ssize_t& n = shape[nd - s.size() + k];
            if (s[k] == n || s[k] == 1) continue;
            // Both sizes differ from each other and from 1, as in (3,) with (4,): no broadcast
            // exists.
            if (n != 1) {
                std::string text = "operands could not be broadcast together with shapes";
                for (const auto& each : shapes) {
                    text += ' ';
                    text += ShapeText(each);
                }
                throw py::value_error(text);
            }
            n = s[k];
        }
    }
    return shape;
}

// Leading axes the array lacks, and its axes of size 1, keep stride 0 so the loop rereads one
// element; a contiguous float64 (3,) over (2, 3) gives (0, 8).
std::vector<py::ssize_t> StridesOver(const py::array& a, const std::vector<py::ssize_t>& shape) {
    const std::size_t nd = shape.size(), own = static_cast<std::size_t>(a.ndim());
    std::vector<py::ssize_t> strides(nd, 0);
    for (std::size_t k = 0; k < own; ++k)
        if (a.shape(k) != 1) strides[nd - own + k] = a.strides(k);
    return strides;
}

void RaisePointFailure(const char* routine, const std::vector<const char*>& names,
                       const std::vector<double>& point, const CaseFailure& failure,
                       const std::vector<py::ssize_t>& shape, py::ssize_t flat, bool anyArray) {
    std::string call = std::string(routine) + "(";
    py::dict at;
    for (std::size_t j = 0; j < names.size(); ++j) {
        // FormatShortest keeps the message's numbers short, as in "h_pt(p=120, t=20)".
        call += (j > 0 ? ", " : "") + std::string(names[j]) + "=" + FormatShortest(point[j]);
        at[names[j]] = point[j];
    }
    call += ")";
    py::object index = py::none();
    if (anyArray) {
        // The flat index in C order as one index per axis.
        py::tuple axes(shape.size());
        // Unravels from the last axis: flat 5 in shape (2, 3) gives 5 % 3 = 2, then 1 % 2 = 1, so
        // (1, 2).
        for (std::size_t k = shape.size(); k-- > 0;) {
            axes[k] = py::int_(flat % shape[k]);
            flat /= shape[k];
        }
        index = axes;
        call += " at index " + py::repr(index).cast<std::string>();
    }
    RaiseCalculationError(failure, std::nullopt, call, at, index);
}

py::object ReturnedValue(py::array result, bool anyArray) {
    py::object value = std::move(result);
    // A structured dtype reads by attribute too: a record array, a record.
    if (!value.attr("dtype").attr("names").is_none())
        value = value.attr("view")(py::module_::import("numpy").attr("recarray"));
    else if (!anyArray)
        return py::float_(value.attr("__getitem__")(py::tuple()));
    // An array is returned whole; otherwise indexing with () takes the single element.
    return anyArray ? value : value.attr("__getitem__")(py::tuple());
}

}  // namespace orvanta::python
