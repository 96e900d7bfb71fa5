// Where the program's regions of state meet, shared by both region tests.
#pragma once

namespace orvanta::if97 {

inline constexpr double kP13 = 16.5292;  // MPa: region 3 starts here, region 1 ends at h(p, 350 °C)

}  // namespace orvanta::if97
