// Over the whole accepted range, H_PT gives a finite value wherever REG_PT takes
// the state, and T_PH undoes it.
#include <gtest/gtest.h>

#include <cmath>

#include "common/testing/test_support.h"
#include "water/water.h"

namespace orvanta {
namespace {

constexpr const char* kPTRange = "ЗАДАННЫЕ P И T ЗА ПРЕДЕЛАМИ ДОПУСТИМЫХ ЗНАЧЕНИЙ:";
constexpr const char* kPHRange = "ЗАДАННЫЕ P И H ЗА ПРЕДЕЛАМИ ДОПУСТИМЫХ ЗНАЧЕНИЙ:";

TEST(WaterRobustness, EveryStateOfTheGridGivesAValueAndTPHTakesItBack) {
    for (double p = 0.001; p <= 100; p *= 1.13) {
        for (double t = 0; t <= 1000; t += 13.7) {
            // Above 10 MPa the range ends at 800 °C.
            if (p > 10 && t > 800) {
                EXPECT_ERROR(CalculationError, H_PT(p, t), kPTRange) << p << ", " << t;
                continue;
            }
            double h = 0;
            ASSERT_NO_THROW(h = H_PT(p, t)) << p << " MPa, " << t << " °C";
            ASSERT_TRUE(std::isfinite(h)) << p << " MPa, " << t << " °C";
            // Near 0 °C at low pressure region 1 gives h < 0, outside T_PH's range.
            if (h < 0) {
                EXPECT_ERROR(CalculationError, T_PH(p, h), kPHRange) << p << ", " << h;
                continue;
            }
            double back = 0;
            ASSERT_NO_THROW(back = T_PH(p, h)) << p << " MPa, " << h << " kJ/kg";
            ASSERT_TRUE(std::isfinite(back)) << p << " MPa, " << h << " kJ/kg";
            // Region 5 has no backward equation: above 800 °C region 2's stands in.
            if (t <= 800) {
                EXPECT_NEAR(back, t, 0.05) << p << " MPa, " << t << " °C";
            }
        }
    }
}

TEST(WaterRobustness, EveryEnthalpyOfTheGridGivesATemperature) {
    for (double p = 0.001; p <= 100; p *= 1.21) {
        for (double h = 0; h <= 4642.8; h += 41.3) {
            double t = 0;
            ASSERT_NO_THROW(t = T_PH(p, h)) << p << " MPa, " << h << " kJ/kg";
            ASSERT_TRUE(std::isfinite(t)) << p << " MPa, " << h << " kJ/kg";
        }
    }
}

}  // namespace
}  // namespace orvanta
