// The calculation case: every option, input and result of one steam generator.
//
// One instance lives for the whole run; it starts all zero. The window's option
// handlers write the options, the calculate command writes the inputs, Ts and the
// fixed options, and CALC_SG writes the results its path computes; every other
// field keeps what it held.
#pragma once

#include <cstdint>

#include "coolants/property_set.h"

namespace orvanta {

struct SgCase {
    // Options.
    char CoolantCode = 0;      // W N K P H C B S
    char EvaporatorKind = 0;   // E natural circulation, P once-through
    char SuperheaterFlag = 0;  // Y / N
    char ReheaterFlag = 0;     // Y / N
    char FlowEk = 0;           // P counter-flow
    char FlowIs = 0;
    char FlowPe = 0;
    char FlowPp = 0;
    std::int32_t SectionSet = 0;            // 1 E+Ev, 2 E+Ev+PS, 4 E+Ev+PS+SS
    std::int32_t ReheaterPlacement = 0;     // 11 … 16
    std::int32_t SuperheaterPlacement = 0;  // 1 series, 11 parallel
    // Whose coolant properties the case takes: the coolants' own correlations
    // or the handbooks'; CO2 and water are the same in both.
    orvanta::PropertySet PropertySet = orvanta::PropertySet::Specified;

    // Inputs.
    double D = 0;         // steam output, kg/s
    double pRT = 0;       // steam pressure, MPa
    double pTN = 0;       // coolant pressure, MPa
    double TtnB = 0;      // coolant inlet temperature, °C
    double TtnE = 0;      // coolant outlet temperature, °C
    double Tpw = 0;       // feedwater temperature, °C
    double Tpar = 0;      // live steam temperature, °C
    double Dpp = 0;       // reheated steam flow, kg/s
    double TppB = 0;      // reheater inlet temperature, °C
    double TppE = 0;      // reheater outlet temperature, °C
    double XppB = 0;      // reheater inlet dryness; above 1 a superheated inlet
    double Ppp = 0;       // reheater pressure, MPa
    double Apr = 0;       // blowdown, % of D
    std::int32_t Kz = 0;  // circulation ratio

    // Results.
    double Gtn = 0, Gek = 0, Gis = 0, Gpe = 0, Gpp = 0;  // coolant flows, kg/s
    double Qpg = 0, Qek = 0, Qis = 0, Qpe = 0, Qpp = 0;  // heat loads, kW
    double TtnIsE = 0, TtnPeE = 0, TtnPPe = 0;           // coolant after Ev, PS, SS, °C
    double Tz = 0;                                       // circulation water, °C
    double dtEk = 0, dtIs = 0, dtPe = 0, dtPp = 0;       // mean temperature heads, °C
    double dtminIs = 0;                                  // pinch at the evaporator, °C
    double Ts = 0;                                       // saturation temperature at pRT, °C
};

}  // namespace orvanta
