// What kind of stop ended a calculation, beside its message: the front ends
// choose their hints by this code, never by the message's words, so a
// message may be reworded without losing its hint.
#pragma once

namespace orvanta {

enum class StopCode {
    // The balance (balance/).
    SectionTemperatures,   // T_NAP: a section's coolant is not hotter than its water at an end
    ReheaterTemperatures,  // NAPOR: a reheater end below the saturation at Ppp
    ReheaterInlet,         // Q_PRT: a superheated reheater inlet below the saturation at Ppp
    ReheaterOutlet,        // Q_PRT: the reheater outlet below the saturation at Ppp
    NoReheaterScheme,      // CALC_SG: natural circulation with the reheater's section set
    // The water and steam routines (water/).
    PressureTemperatureRange,  // REG_PT: p, t outside the formulation
    PressureEnthalpyRange,     // REG_PH: p, h outside the formulation
    SaturationLine,            // H_PT, T_PH: a state on the saturation line itself
    NoSaturation,              // HSW_P, HSP_P: a pressure above the critical one
    NoRegionOfState,           // H_PT, T_PH: no region takes the state
    WaterFunctionRange,        // VW_PT, HW_PT: outside the function's own range
    WaterNoConvergence,        // VKR_PT, vkr2, T_PH3: a search that does not close
    // The coolants (coolants/).
    CorrelationRange,           // a coolant property asked outside its correlation's range
    NoCoolantFlow,              // T_TN: no coolant flow through a section
    NoKnownCoolantEnd,          // T_TN: neither coolant end of a section is known
    HeatCapacityNoConvergence,  // T_TN: the mean heat capacity does not settle
    CoolantPressureRange,       // State_TN: a gas's pressure outside what its density takes
    // The sizing (sizing/).
    SizingNoConvergence,  // a root search or the surface integral that does not close
    SizingGeometry,       // a tube geometry key that makes no sense
    SizingCrossing,       // the lines cross inside a section: no surface
    SizingCorrelation,    // a correlation with no answer at a local state
    // A call no input of a case leads to: a fault of the calling code.
    BadArgument,
    // The failures of the other two kinds of error, for a failure held as data.
    ArithmeticFault,  // a floating-point trap (ArithmeticFault)
    NotANumber,       // a field text that is not a number (InputConversionError)
};

}  // namespace orvanta
