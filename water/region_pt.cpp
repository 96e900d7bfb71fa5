// Region of state from pressure and temperature. The boundaries are the
// program's own simplification of IF97: regions 1 and 3 meet at the fixed
// 16.5292 MPa and 623.15 K, region 2 ends at 800 °C, region 5 is taken only up
// to 10 MPa, and region 3 below PKR is split at TS_P into a liquid side (31) and
// a vapour side (32) for the density search.
#include "common/errors.h"
#include "water/region_bounds.h"
#include "water/region_names.h"
#include "water/region_of_state.h"
#include "water/saturation_bracket.h"
#include "water/water.h"

namespace orvanta {

namespace {

using if97::kP13;
using if97::kP5;
using if97::kT13;
using if97::kT25;
using if97::kT5;

// The accepted range beside kPMax and p > 0, each limit with a rounding allowance.
constexpr double kTMin = -0.000000001;             // °C
constexpr double kTMax = 1000.0;                   // °C
constexpr double kTMaxAboveP5 = 800.000000000001;  // °C, above kP5: no region 5

bool OutOfRange(double p, double t) {
    return p > if97::kPMax || p <= 0 || t > kTMax || t < kTMin || (p > kP5 && t > kTMaxAboveP5);
}

// Where no name is wanted: the rules write it into nothing.
template <typename Name>
void Rules(double p, double t, RegionCode& code, Name& name) {
    if (OutOfRange(p, t))
        throw CalculationError(StopCode::PressureTemperatureRange,
                               "ЗАДАННЫЕ P И T ЗА ПРЕДЕЛАМИ ДОПУСТИМЫХ ЗНАЧЕНИЙ:");
    // Every rule compares t with TS_P(p), and with nothing else of it.
    const double ts = if97::SaturationComparand(p, t);
    const double T = t + if97::kKelvinOffset;

    // Each rule that holds writes its code; a later rule overrides an earlier one.
    if (t < ts && T <= kT13) {
        code = kRegionLiquid;
        name = region_names::kLiquid;
    }
    if (t > ts && T <= kT25 && p < kP13) {
        code = kRegionSteam;
        name = region_names::kSteam;
    }
    // Regions 2 and 3 meet at the B23 line in its T-of-p form alone: its p-of-T
    // form disagrees by rounding in a sliver up to 1.7e-10 K wide just below the
    // line, flickering there from double to double, and left the sliver to no region.
    if (p >= kP13 && kT13 < T && T <= kT25) {
        if (T >= TB23_P(p)) {
            code = kRegionSteam;
            name = region_names::kSteam;
        } else if (p > PKR) {
            code = kRegionNearCritical;
            name = region_names::kNearCritical;
        } else if (t < ts) {
            code = kRegionNearCriticalLiquid;
        } else if (t > ts) {
            code = kRegionNearCriticalVapour;
        }
    }
    if (t == ts) {
        code = kRegionSaturation;
        name = region_names::kSaturation;
    }
    if (kT25 < T && T <= kT5 && p <= kP5) {
        code = kRegionHighTemperature;
        name = region_names::kHighTemperature;
    }
}

}  // namespace

void REG_PT(double p, double t, RegionCode& code, RegionName& name) {
    Rules(p, t, code, name);
}

namespace if97 {

RegionCode RegionCodePT(double p, double t) {
    RegionCode code = kRegionOutOfRange;
    region_names::NoName name;
    Rules(p, t, code, name);
    return code;
}

}  // namespace if97

}  // namespace orvanta
