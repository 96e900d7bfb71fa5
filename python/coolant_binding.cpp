// orvanta.coolant: the property state of a primary coolant over NumPy arrays.
#include <pybind11/numpy.h>

#include <set>
#include <string>

#include "coolants/coolant_group.h"
#include "coolants/coolant_state.h"
#include "python/bindings.h"
#include "python/point_loop.h"

namespace orvanta::python {

namespace {

// CoolantState without its warnings, as a NumPy record.
struct CoolantRecord {
    // The field names and order are the dtype PYBIND11_NUMPY_DTYPE registers in BindCoolant, so a
    // change here needs the same change there.
    double rho, cp, lambda, mu, nu, Pr;
};

// The fill for a failed point under errors="nan": all six fields become NaN.
void FillNanRecord(CoolantRecord& r) {
    for (double* x : {&r.rho, &r.cp, &r.lambda, &r.mu, &r.nu, &r.Pr}) FillNan(*x);
}

CoolantCode CodeArgument(const std::string& code) {
    // Exactly one character, and one that GroupOf places in a coolant group; "" or "NK" is a
    // ValueError.
    if (code.size() != 1 || GroupOf(code[0]) == CoolantGroup::None)
        throw py::value_error("code: a coolant's letter, one of W N K P H C B S, not '" + code +
                              "'");
    return code[0];
}

PropertySet SetArgument(const std::string& name) {
    if (const std::optional<PropertySet> set = PropertySetNamed(name)) return *set;
    throw py::value_error("property_set: \"specified\" or \"handbook\", not '" + name + "'");
}

// Runs after the loop with the GIL held and warns once for each distinct text, at stack level 2;
// when a warning filter turns one into an exception, PyErr_WarnEx returns nonzero and that
// exception is passed on.
void Warn(const std::set<std::string>& warnings) {
    const py::object category = py::module_::import("orvanta._errors").attr("PropertyRangeWarning");
    for (const std::string& text : warnings)
        if (PyErr_WarnEx(category.ptr(), text.c_str(), 2) != 0) throw py::error_already_set();
}

}  // namespace

void BindCoolant(py::module_& coolant) {
    PYBIND11_NUMPY_DTYPE(CoolantRecord, rho, cp, lambda, mu, nu, Pr);
    using py::arg;
    coolant.def(
        "state",
        [](const std::string& codeText, const py::object& t, const py::object& p,
           const std::string& setName, const py::object& errors) {
            const CoolantCode code = CodeArgument(codeText);
            const PropertySet set = SetArgument(setName);
            // Checked before any point is computed, so a missing pressure fails as a ValueError
            // and not per point.
            if (p.is_none() && StateNeedsPressure(code))
                throw py::value_error("p: coolant " + codeText +
                                      " needs its pressure, MPa, for its state");
            // A coolant that takes no pressure gets a scalar 0.0 in its place, which broadcasts
            // without changing the result's shape.
            const py::object pressure = p.is_none() ? py::float_(0.0) : p;
            // A set, so a sentence that many points produce is warned only once; the lambda fills
            // it during the loop and Warn reads it afterwards.
            std::set<std::string> warnings;
            py::object state = MapPoints<CoolantRecord, 2>(
                "state", {"t", "p"}, {t, pressure}, errors,
                [&](const std::array<double, 2>& x) {
                    // x[0] is t and x[1] is p, in the order the names give.
                    CoolantState s = State_TN(code, x[0], x[1], set);
                    warnings.insert(s.warnings.begin(), s.warnings.end());
                    return CoolantRecord{s.rho, s.cp, s.lambda, s.mu, s.nu, s.Pr};
                },
                FillNanRecord);
            // Reached only when no point was raised: under errors="raise" a failure leaves
            // MapPoints by an exception, and the warnings gathered are dropped.
            Warn(warnings);
            return state;
        },
        arg("code"), arg("t"), arg("p") = py::none(), arg("property_set") = "specified",
        py::kw_only(), arg("errors") = py::none(),
        R"(The property state of the primary coolant `code` at temperature t, °C, and pressure p, MPa.

code: W water, N sodium, K potassium, P lead, H helium, C carbon dioxide,
B lead-bismuth, S sodium-potassium. p is needed by W, H and C only (the
others ignore it). property_set: "specified", the coolants' own
correlations, or "handbook", the handbooks designers of each coolant use.

Fields of the record: rho kg/m³, cp kJ/(kg·K), lambda W/(m·K) (read it as
state["lambda"]), mu Pa·s, nu m²/s, Pr. t and p are scalars or arrays,
broadcast together. A property taken outside the range its source states
gives an orvanta.PropertyRangeWarning, once for each distinct sentence.

errors: "nan" puts NaN at a point that fails (the default when an argument is
an array); "raise" raises orvanta.CalculationError naming the first such point
(the default for scalars). A code, a property set or a missing pressure it
cannot take is a ValueError.

>>> from orvanta import coolant
>>> round(coolant.state("N", 400).rho, 1)  # sodium at 400 °C, kg/m³
853.8
)");
}

}  // namespace orvanta::python
