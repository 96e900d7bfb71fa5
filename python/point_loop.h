// A routine of one point mapped over NumPy arrays broadcast together, as
// NumPy's own functions broadcast: the loop runs in C++ with the GIL
// released, and a point that fails is either NaN in the result or the first
// failure raised with the point it failed at.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "case/case_failure.h"
#include "common/errors.h"

namespace orvanta::python {

namespace py = pybind11;

enum class OnFailure { Nan, Raise };

// errors="nan" or "raise"; None: "raise" when every argument is a scalar,
// "nan" when any is an array. Any other value is a ValueError.
OnFailure FailurePolicy(const py::object& errors, bool anyArray);

// The arguments as float64 arrays and the shape they broadcast to: each
// argument's strides over that shape, 0 along an axis it is broadcast on.
template <std::size_t N>
struct Broadcast {
    std::array<py::array_t<double, py::array::forcecast>, N> arrays;
    std::array<std::vector<py::ssize_t>, N> strides;
    std::array<const char*, N> data;  // taken with the GIL held
    std::vector<py::ssize_t> shape;
    py::ssize_t size = 1;
    bool anyArray = false;  // some argument has an axis: the result is an array
};

// The argument converted to float64 (a TypeError names it if it cannot be).
py::array_t<double, py::array::forcecast> AsDoubles(const py::handle& value, const char* name);

// The shape of arrays broadcast together; a ValueError naming the shapes
// where they cannot be.
std::vector<py::ssize_t> BroadcastShape(const std::vector<std::vector<py::ssize_t>>& shapes);

// Each argument's byte strides over `shape`: 0 where it has size 1 or no axis.
std::vector<py::ssize_t> StridesOver(const py::array& a, const std::vector<py::ssize_t>& shape);

template <std::size_t N>
Broadcast<N> BroadcastArguments(const std::array<py::handle, N>& values,
                                const std::array<const char*, N>& names) {
    Broadcast<N> b;
    std::vector<std::vector<py::ssize_t>> shapes;
    for (std::size_t j = 0; j < N; ++j) {
        b.arrays[j] = AsDoubles(values[j], names[j]);
        shapes.emplace_back(b.arrays[j].shape(), b.arrays[j].shape() + b.arrays[j].ndim());
        b.anyArray = b.anyArray || b.arrays[j].ndim() > 0;
    }
    b.shape = BroadcastShape(shapes);
    for (const py::ssize_t n : b.shape) b.size *= n;
    for (std::size_t j = 0; j < N; ++j) {
        b.strides[j] = StridesOver(b.arrays[j], b.shape);
        b.data[j] = reinterpret_cast<const char*>(b.arrays[j].data());
    }
    return b;
}

// visit(flat index, the arguments at it) for every point of the broadcast
// shape in C order; visit returns false to stop. Call without the GIL.
template <std::size_t N, class Visit>
void ForEachPoint(const Broadcast<N>& b, Visit&& visit) {
    if (b.size == 0) return;
    const std::size_t nd = b.shape.size();
    std::array<const char*, N> base = b.data;
    const py::ssize_t inner = nd == 0 ? 1 : b.shape[nd - 1];
    std::vector<py::ssize_t> index(nd, 0);
    py::ssize_t flat = 0;
    for (;;) {
        for (py::ssize_t k = 0; k < inner; ++k, ++flat) {
            std::array<double, N> x;
            for (std::size_t j = 0; j < N; ++j) {
                const py::ssize_t step = nd == 0 ? 0 : b.strides[j][nd - 1];
                std::memcpy(&x[j], base[j] + k * step, sizeof(double));
            }
            if (!visit(flat, x)) return;
        }
        // The next row: the odometer over every axis but the last.
        std::size_t d = nd < 2 ? 0 : nd - 1;
        for (; d > 0; --d) {
            const std::size_t axis = d - 1;
            ++index[axis];
            for (std::size_t j = 0; j < N; ++j) base[j] += b.strides[j][axis];
            if (index[axis] < b.shape[axis]) break;
            for (std::size_t j = 0; j < N; ++j) base[j] -= b.strides[j][axis] * b.shape[axis];
            index[axis] = 0;
        }
        if (d == 0) return;
    }
}

// The first point that failed, kept for the exception raised after the loop.
template <std::size_t N>
struct PointFailure {
    py::ssize_t flat;
    std::array<double, N> point;
    CaseFailure failure;
};

// Raises orvanta.CalculationError for the failed point: its message names the
// routine and the point ("h_pt(p=120, t=20): ..."), with the index in the
// arrays when there are any.
[[noreturn]] void RaisePointFailure(const char* routine, const std::vector<const char*>& names,
                                    const std::vector<double>& point, const CaseFailure& failure,
                                    const std::vector<py::ssize_t>& shape, py::ssize_t flat,
                                    bool anyArray);

// Fills out[i] = compute(arguments at i) for every point, the GIL released;
// a failed point takes fill(out[i]) or ends the loop, then raises, as policy says.
template <std::size_t N, class Out, class Compute, class Fill>
void FillPoints(const char* routine, const std::array<const char*, N>& names, const Broadcast<N>& b,
                OnFailure policy, Out* out, Compute compute, Fill fill) {
    std::optional<PointFailure<N>> first;
    {
        py::gil_scoped_release release;
        ForEachPoint(b, [&](py::ssize_t i, const std::array<double, N>& x) {
            try {
                out[i] = compute(x);
                return true;
            } catch (const Error& e) {
                if (policy == OnFailure::Raise) {
                    first = PointFailure<N>{i, x, FailureOf(e)};
                    return false;
                }
                fill(out[i]);
                return true;
            }
        });
    }
    if (first)
        RaisePointFailure(routine, {names.begin(), names.end()},
                          {first->point.begin(), first->point.end()}, first->failure, b.shape,
                          first->flat, b.anyArray);
}

// What a vectorised routine returns: the array, a record array for a
// structured dtype, or a scalar (a float, a record) when no argument was one.
py::object ReturnedValue(py::array result, bool anyArray);

// The whole vectorised call: the arguments broadcast, Out (a double, or a
// struct registered with PYBIND11_NUMPY_DTYPE) computed at every point, a
// failed point filled by fill or raised as errors says.
template <class Out, std::size_t N, class Compute, class Fill>
py::object MapPoints(const char* routine, const std::array<const char*, N>& names,
                     const std::array<py::handle, N>& values, const py::object& errors,
                     Compute compute, Fill fill) {
    const Broadcast<N> b = BroadcastArguments(values, names);
    const OnFailure policy = FailurePolicy(errors, b.anyArray);
    py::array_t<Out> result(b.shape);
    FillPoints(routine, names, b, policy, result.mutable_data(), compute, fill);
    return ReturnedValue(std::move(result), b.anyArray);
}

// A double of a failed point.
inline void FillNan(double& y) {
    y = std::numeric_limits<double>::quiet_NaN();
}

}  // namespace orvanta::python
