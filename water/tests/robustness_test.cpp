// Over the whole accepted range, H_PT and T_PH either give a finite value or
// raise one of the project's errors; and T_PH undoes H_PT.
#include <gtest/gtest.h>

#include <cmath>

#include "common/errors.h"
#include "water/water.h"

namespace orvanta {
namespace {

template <typename F>
bool FiniteOrProjectError(F f, double& value) {
    try {
        value = f();
        return std::isfinite(value);
    } catch (const CalculationError&) {
    } catch (const ArithmeticFault&) {
    }
    value = NAN;
    return true;
}

TEST(WaterRobustness, EveryStateOfTheGridGivesAValueOrAnError) {
    int values = 0;
    for (double p = 0.001; p <= 100; p *= 1.13) {
        for (double t = 0; t <= 1000; t += 13.7) {
            double h = 0;
            ASSERT_TRUE(FiniteOrProjectError([&] { return H_PT(p, t); }, h)) << p << ", " << t;
            if (std::isnan(h)) continue;
            ++values;
            double back = 0;
            ASSERT_TRUE(FiniteOrProjectError([&] { return T_PH(p, h); }, back)) << p << ", " << h;
            // Region 5 has no backward equation: above 800 °C region 2's stands in.
            if (!std::isnan(back) && t <= 800) {
                EXPECT_NEAR(back, t, 0.05) << p << " MPa, " << t << " °C";
            }
        }
    }
    EXPECT_GT(values, 0);
}

TEST(WaterRobustness, EnthalpyGridThroughTPH) {
    for (double p = 0.001; p <= 100; p *= 1.21)
        for (double h = 0; h <= 4642.8; h += 41.3) {
            double t = 0;
            ASSERT_TRUE(FiniteOrProjectError([&] { return T_PH(p, h); }, t)) << p << ", " << h;
        }
}

}  // namespace
}  // namespace orvanta
