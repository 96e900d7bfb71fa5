// The submodules of orvanta._orvanta, one binding file each.
#pragma once

#include <pybind11/pybind11.h>

namespace orvanta::python {

void BindWater(pybind11::module_& water);      // orvanta.water
void BindCoolant(pybind11::module_& coolant);  // orvanta.coolant
void BindCase(pybind11::module_& m);           // for orvanta.Case, study, solve

}  // namespace orvanta::python
