// Water states of the IF97 verification tables (region 1), used to check the
// coolant balance for water without the water routines' own numbers.
#pragma once

namespace orvanta::test {

inline constexpr double kPressure = 3.0;                   // MPa
inline constexpr double kColdT = 300 - 273.15;             // °C
inline constexpr double kColdH = 115.331273;               // kJ/kg at (3 MPa, 300 K)
inline constexpr double kHotT = 500 - 273.15;              // °C
inline constexpr double kHotH = 975.542239;                // kJ/kg at (3 MPa, 500 K)
inline constexpr double kBackwardH = 500;                  // kJ/kg
inline constexpr double kBackwardT = 391.798509 - 273.15;  // °C at (3 MPa, 500 kJ/kg)

}  // namespace orvanta::test
