// The state at (p, t) in the region REG_PT chooses, the single-property
// routines beside it, and both saturated phases at p.
#include <string>

#include "common/errors.h"
#include "common/format.h"
#include "water/region_bounds.h"
#include "water/region_of_state.h"
#include "water/state_parts.h"
#include "water/water_state.h"

namespace orvanta {

using if97::kT13Celsius;

namespace {

// Region 3 on the side of the density search that H_PT takes for the same code.
template <unsigned Parts>
void NearCriticalState(double p, double t, int side, WaterState& s) {
    double vLiquid = 0.0;
    double vVapour = 0.0;
    VKR12_PT(p, t, vLiquid, vVapour);  // HKR_PT's volumes, the same search
    if97::Region3State<Parts>(t, side == kLiquidSide ? vLiquid : vVapour, s);
}

// The fields of Parts at (p, t); the others stay 0. routine names the caller
// in the messages.
template <unsigned Parts>
WaterState StateOf(double p, double t, const char* routine) {
    WaterState s{};
    s.p = p;
    s.t = t;
    s.region = if97::RegionCodePT(p, t);
    switch (s.region) {
        case kRegionLiquid:
            if97::Region1State<Parts>(p, t, s);
            break;
        case kRegionSteam:
            if97::Region2State<Parts>(p, t, s);
            break;
        case kRegionNearCritical:
        case kRegionNearCriticalLiquid:
            NearCriticalState<Parts>(p, t, kLiquidSide, s);
            break;
        case kRegionNearCriticalVapour:
            NearCriticalState<Parts>(p, t, kVapourSide, s);
            break;
        case kRegionSaturation:
            throw CalculationError(StopCode::SaturationLine,
                                   std::string("Вы попали на линию насыщения (") + routine + ")");
        case kRegionHighTemperature:
            if97::Region5State<Parts>(p, t, s);
            break;
        default:
            throw CalculationError(StopCode::NoRegionOfState,
                                   std::string(routine) +
                                       ": no region of state for p = " + FormatShortest(p) +
                                       " MPa, t = " + FormatShortest(t) + " °C");
    }
    if97::TransportState<Parts>(s);
    return s;
}

}  // namespace

WaterState State_PT(double p, double t) {
    return StateOf<if97::kWholeState>(p, t, "State_PT");
}

double V_PT(double p, double t) {
    return StateOf<if97::kVolume>(p, t, "V_PT").v;
}

double RHO_PT(double p, double t) {
    return StateOf<if97::kVolume>(p, t, "RHO_PT").rho;
}

double S_PT(double p, double t) {
    return StateOf<if97::kThermalState>(p, t, "S_PT").s;
}

double CP_PT(double p, double t) {
    return StateOf<if97::kThermalState>(p, t, "CP_PT").cp;
}

double CV_PT(double p, double t) {
    return StateOf<if97::kThermalState>(p, t, "CV_PT").cv;
}

double W_PT(double p, double t) {
    return StateOf<if97::kThermalState>(p, t, "W_PT").w;
}

double DRHODP_PT(double p, double t) {
    return StateOf<if97::kThermalState>(p, t, "DRHODP_PT").drho_dp;
}

double MU_PT(double p, double t) {
    return StateOf<if97::kViscosityState>(p, t, "MU_PT").mu;
}

double NU_PT(double p, double t) {
    return StateOf<if97::kViscosityState>(p, t, "NU_PT").nu;
}

double LAM_PT(double p, double t) {
    return StateOf<if97::kWholeState>(p, t, "LAM_PT").lambda;
}

double PR_PT(double p, double t) {
    return StateOf<if97::kWholeState>(p, t, "PR_PT").Pr;
}

SaturationStates Saturation_P(double p) {
    if (p > PKR)
        throw CalculationError(StopCode::NoSaturation,
                               "При данном давлении нет состояния насыщения (Saturation_P)");
    const double ts = TS_P(p);
    SaturationStates sat{};
    WaterState& liquid = sat.liquid;
    WaterState& vapour = sat.vapour;
    liquid.p = vapour.p = p;
    liquid.t = vapour.t = ts;
    // The equations HSW_P and HSP_P take, past their guards, which hold at ts.
    if (ts > kT13Celsius) {
        double vLiquid = 0.0;
        double vVapour = 0.0;
        VKR12_PT(p, ts, vLiquid, vVapour);  // both sides: ts is on the line
        liquid.region = kRegionNearCriticalLiquid;
        vapour.region = kRegionNearCriticalVapour;
        if97::Region3State<if97::kWholeState>(ts, vLiquid, liquid);
        if97::Region3State<if97::kWholeState>(ts, vVapour, vapour);
    } else {
        liquid.region = kRegionLiquid;
        vapour.region = kRegionSteam;
        if97::Region1State<if97::kWholeState>(p, ts, liquid);
        if97::Region2State<if97::kWholeState>(p, ts, vapour);
    }
    if97::TransportState<if97::kWholeState>(liquid);
    if97::TransportState<if97::kWholeState>(vapour);
    sat.r = vapour.h - liquid.h;
    sat.sigma = SIGMA_T(ts);
    return sat;
}

}  // namespace orvanta
