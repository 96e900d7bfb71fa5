// Region of state from pressure and enthalpy. Region 1 ends at h' below
// 16.5292 MPa and at h(p, 350 °C) above; region 3 runs from there to the B23
// line; region 2 is split into 2a, 2b, 2c by 4 MPa and the B2bc line. Region 5
// has no backward equation, so high enthalpies go to region 2.
#include "common/errors.h"
#include "water/region_bounds.h"
#include "water/region_names.h"
#include "water/region_of_state.h"
#include "water/water.h"

namespace orvanta {

namespace {

using if97::kP13;
using if97::kP2ab;
using if97::kP2bc;
using if97::kT13Celsius;

// The accepted range beside kPMax, each limit with a rounding allowance.
constexpr double kPMin = 0.000999999999;    // MPa
constexpr double kHMin = -0.0000000000001;  // kJ/kg
constexpr double kHMax = 4642.8000000001;   // kJ/kg

bool OutOfRange(double p, double h) {
    return p > if97::kPMax || p < kPMin || h < kHMin || h > kHMax;
}

// REG_PH's rules; found gets the enthalpies worked out on the way.
template <typename Name>
void Rules(double p, double h, RegionCode& code, Name& name, if97::RegionPH& found) {
    if (OutOfRange(p, h))
        throw CalculationError(StopCode::PressureEnthalpyRange,
                               "ЗАДАННЫЕ P И H ЗА ПРЕДЕЛАМИ ДОПУСТИМЫХ ЗНАЧЕНИЙ:");
    const double h350 = H_PT(p, kT13Celsius);
    found.h350 = h350;
    double hs2 = 0.0;  // h" and h' exist only below PKR; no rule reads them above
    double hs1 = 0.0;
    if (p < PKR) {
        hs2 = HSP_P(p);
        hs1 = HSW_P(p);
    }

    // Each rule that holds writes its code; a later rule overrides an earlier one.
    if (p < PKR && hs1 < h && h < hs2) {
        code = kRegionWetSteam;
        name = region_names::kWetSteam;
    }
    if ((p <= kP13 && h <= hs1) || (p > kP13 && h <= h350)) {
        code = kRegionLiquid;
        name = region_names::kLiquid;
    }
    // h" is the same value HSP_P gave above: the subregion rules need no second call.
    if (p <= kP2ab && h >= hs2) {
        code = kRegionSteam2a;
        name = region_names::kSteam2a;
    }
    if (kP2ab < p && p <= kP2bc && h >= hs2) {
        code = kRegionSteam2b;
        name = region_names::kSteam2b;
    }
    const double pB2bc = PB2C_H(h);
    if (kP2bc < p && p <= pB2bc && h > HB2C_P(p)) {
        code = kRegionSteam2b;
        name = region_names::kSteam2b;
    }
    if (pB2bc < p && p <= kP13 && h > hs2) {
        code = kRegionSteam2c;
        name = region_names::kSteam2c;
    }
    if (p > kP13 && h <= HB2C_P(p)) {
        const double tB = TB23_P(p) - if97::kKelvinOffset;
        const double hB = H_PT(p, tB);
        found.tB = tB;
        found.hB = hB;
        if (h > hB) {
            code = kRegionSteam2c;
            name = region_names::kSteam2c;
        }
        if (h350 < h && h <= hB) {
            code = kRegionNearCritical;
            name = region_names::kNearCritical;
        }
    }
    if (p < PKR && (h == hs2 || h == hs1)) {
        code = kRegionSaturation;
        name = region_names::kSaturation;
    }
}

}  // namespace

void REG_PH(double p, double h, RegionCode& code, RegionName& name) {
    if97::RegionPH found{};
    Rules(p, h, code, name, found);
}

namespace if97 {

RegionPH RegionOfStatePH(double p, double h) {
    RegionPH found{kRegionOutOfRange, 0, 0, 0};
    region_names::NoName name;
    Rules(p, h, found.code, name, found);
    return found;
}

}  // namespace if97

}  // namespace orvanta
