// orvanta.water: the water and steam routines over NumPy arrays.
#include <pybind11/numpy.h>

#include "python/bindings.h"
#include "python/point_loop.h"
#include "water/water.h"
#include "water/water_state.h"

namespace orvanta::python {

namespace {

// saturation_p's record: the pressure and temperature once, then each phase.
struct SaturationRecord {
    // p and t are copied from the liquid state, so the record holds them once beside both phases.
    double p, t;
    WaterState liquid, vapour;
    double r, sigma;
};

// The initializer is positional and follows WaterState's member order, which matches the dtype's
// field list: fifteen members, the third being region, which gets kRegionOutOfRange while every
// other member gets NaN. Any change to WaterState's members must be repeated here.
void FillNanState(WaterState& s) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    s = {nan, nan, kRegionOutOfRange, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan};
}

// Filler for a failed saturation_p point, in the same shape as SaturationRecord. The scalars go
// through FillNan and both phases through FillNanState.
void FillNanSaturation(SaturationRecord& r) {
    FillNan(r.p);
    FillNan(r.t);
    FillNanState(r.liquid);
    FillNanState(r.vapour);
    FillNan(r.r);
    FillNan(r.sigma);
}

using One = std::array<double, 1>;
using Two = std::array<double, 2>;

// It begins with a newline, so after each docstring's trailing newline the errors paragraph stands
// apart behind a blank line.
constexpr const char* kErrorsDoc = R"(
errors: "nan" puts NaN at a point that fails (the default when an argument is
an array); "raise" raises orvanta.CalculationError naming the first such point
(the default for scalars).)";

// The returned temporary lives until the end of the full expression holding the def call, and that
// call reads it through .c_str().
std::string Doc(const char* text) {
    return std::string(text) + kErrorsDoc;
}

}  // namespace

// The dtypes are registered first, because the bindings return NumPy arrays of WaterState and
// SaturationRecord. Every binding then follows one pattern: MapPoints takes the function name, the
// argument names, the Python arguments, errors, a per-point kernel and a filler for failed points.
void BindWater(py::module_& water) {
    PYBIND11_NUMPY_DTYPE(WaterState, p, t, region, v, rho, h, s, cp, cv, w, drho_dp, mu, nu, lambda,
                         Pr);
    // Registered after WaterState, because its liquid and vapour fields are of that dtype.
    PYBIND11_NUMPY_DTYPE(SaturationRecord, p, t, liquid, vapour, r, sigma);
    using py::arg;
    // The default None leaves the error mode to MapPoints. The docstring text says that means
    // "nan" for array arguments and "raise" for scalars.
    const auto errors = arg("errors") = py::none();

    // py::kw_only makes errors keyword-only, so a third positional argument such as h_pt(3, 26.85,
    // "nan") is refused.
    water.def(
        "h_pt",
        [](const py::object& p, const py::object& t, const py::object& e) {
            // The kernel gets one broadcast point as a Two, in the order of the names: x[0] is p
            // and x[1] is t.
            return MapPoints<double, 2>(
                "h_pt", {"p", "t"}, {p, t}, e, [](const Two& x) { return H_PT(x[0], x[1]); },
                FillNan);
        },
        arg("p"), arg("t"), py::kw_only(), errors,
        Doc(R"(Specific enthalpy h, kJ/kg, at pressure p, MPa, and temperature t, °C.

Any region of IAPWS-IF97; scalars or arrays, broadcast together.

>>> from orvanta import water
>>> round(water.h_pt(3, 26.85), 6)  # IF97 Table 5: 300 K, 3 MPa
115.331273
)")
            .c_str());

    water.def(
        "t_ph",
        [](const py::object& p, const py::object& h, const py::object& e) {
            // Same layout as h_pt: x[0] is p and x[1] is h.
            return MapPoints<double, 2>(
                "t_ph", {"p", "h"}, {p, h}, e, [](const Two& x) { return T_PH(x[0], x[1]); },
                FillNan);
        },
        arg("p"), arg("h"), py::kw_only(), errors,
        Doc(R"(Temperature t, °C, at pressure p, MPa, and specific enthalpy h, kJ/kg.

The inverse of h_pt, by the IF97 backward equations and, near the critical
point, by iteration; scalars or arrays, broadcast together.

>>> from orvanta import water
>>> round(water.t_ph(3, 500), 6)  # IF97 Table 7: 391.798509 K
118.648509
)")
            .c_str());

    water.def(
        "ts_p",
        [](const py::object& p, const py::object& e) {
            // One argument, so the point arrives as a One and x[0] is p.
            return MapPoints<double, 1>(
                "ts_p", {"p"}, {p}, e, [](const One& x) { return TS_P(x[0]); }, FillNan);
        },
        arg("p"), py::kw_only(), errors,
        Doc(R"(Saturation temperature t, °C, at pressure p, MPa.

>>> from orvanta import water
>>> round(water.ts_p(1), 6)  # IF97 Table 35: 453.035632 K
179.885632
)")
            .c_str());

    water.def(
        "psat_t",
        [](const py::object& t, const py::object& e) {
            // The Python name is psat_t, while the kernel is PS_T.
            return MapPoints<double, 1>(
                "psat_t", {"t"}, {t}, e, [](const One& x) { return PS_T(x[0]); }, FillNan);
        },
        arg("t"), py::kw_only(), errors,
        Doc(R"(Saturation pressure p, MPa, at temperature t, °C, from 0 °C to the critical point.

>>> from orvanta import water
>>> round(water.psat_t(226.85), 8)  # IF97 Table 35: 500 K
2.63889776
)")
            .c_str());

    water.def(
        "state_pt",
        [](const py::object& p, const py::object& t, const py::object& e) {
            // Each element is a whole WaterState, so a failed point is filled record-wide by
            // FillNanState rather than by FillNan.
            return MapPoints<WaterState, 2>(
                "state_pt", {"p", "t"}, {p, t}, e,
                [](const Two& x) { return State_PT(x[0], x[1]); }, FillNanState);
        },
        arg("p"), arg("t"), py::kw_only(), errors,
        Doc(R"(Every property at pressure p, MPa, and temperature t, °C, as one record.

Fields: p MPa, t °C, region (the IF97 region's code; 0 at a failed point),
v m³/kg, rho kg/m³, h kJ/kg, s kJ/(kg·K), cp kJ/(kg·K), cv kJ/(kg·K),
w m/s (speed of sound), drho_dp kg/(m³·MPa), mu Pa·s, nu m²/s,
lambda W/(m·K) (read it as state["lambda"]), Pr. For arrays a record
array of the broadcast shape, its fields arrays.

>>> from orvanta import water
>>> s = water.state_pt(3, 26.85)
>>> round(s.cp, 8), round(s.w, 5)  # IF97 Table 5: 300 K, 3 MPa
(4.17301218, 1507.73921)
)")
            .c_str());

    water.def(
        "saturation_p",
        [](const py::object& p, const py::object& e) {
            return MapPoints<SaturationRecord, 1>(
                "saturation_p", {"p"}, {p}, e,
                [](const One& x) {
                    // Saturation_P is called once per point, and both phases come from that one
                    // result.
                    const SaturationStates s = Saturation_P(x[0]);
                    return SaturationRecord{s.liquid.p, s.liquid.t, s.liquid,
                                            s.vapour,   s.r,        s.sigma};
                },
                FillNanSaturation);
        },
        arg("p"), py::kw_only(), errors,
        Doc(R"(Both saturated phases at pressure p, MPa, up to the critical pressure.

Fields: p MPa, t °C (the saturation temperature), liquid and vapour (each a
record with the fields of state_pt), r kJ/kg (the latent heat), sigma N/m
(the surface tension).

>>> from orvanta import water
>>> sat = water.saturation_p(0.1)
>>> round(sat.t, 6)  # IF97 Table 35: 372.755919 K
99.605919
)")
            .c_str());
}

}  // namespace orvanta::python
