// orvanta._orvanta: the compiled half of the package orvanta (orvanta/*.py
// give it its public names).
#include <pybind11/pybind11.h>

#include "python/bindings.h"
#include "python/errors_binding.h"

PYBIND11_MODULE(_orvanta, m) {
    m.doc() = "Orvanta's core: water and steam, coolants, the calculation case.";
    orvanta::python::RegisterErrorTranslation();
    auto water = m.def_submodule("water", "Water and steam after IAPWS-IF97: MPa, °C, kJ/kg.");
    orvanta::python::BindWater(water);
    auto coolant = m.def_submodule("coolant", "Primary coolants' property states, SI units.");
    orvanta::python::BindCoolant(coolant);
    auto cases = m.def_submodule("case", "The calculation case, for orvanta.Case.");
    orvanta::python::BindCase(cases);
}
