#include <gtest/gtest.h>

#include "common/testing/test_support.h"
#include "water/water.h"

namespace orvanta {
namespace {

struct Value {
    double p, t, h, tolerance;
};

// IF97 verification values (t = T - 273.15) and those of the 1997 region-5 table.
TEST(SingleRegionFormulas, VerificationValues) {
    const Value region1[] = {
        {3, 26.85, 115.331273, 1e-6}, {80, 26.85, 184.142828, 1e-6}, {3, 226.85, 975.542239, 1e-6}};
    for (const Value& c : region1) EXPECT_NEAR(HW_PT(c.p, c.t), c.h, c.tolerance) << c.p;
    const Value region2[] = {
        {0.0035, 26.85, 2549.91145, 1e-5},
        {0.0035, 426.85, 3335.68375, 1e-5},
        {30, 426.85, 2631.49474, 1e-5},
    };
    for (const Value& c : region2) EXPECT_NEAR(HP_PT(c.p, c.t), c.h, c.tolerance) << c.p;
    const Value region5[] = {
        {0.5, 1226.85, 5219.76332, 1e-5},
        {8, 1226.85, 5206.09634, 1e-5},
        {8, 1726.85, 6583.80291, 1e-5},
    };
    for (const Value& c : region5) EXPECT_NEAR(H5_PT(c.p, c.t), c.h, c.tolerance) << c.p;
}

TEST(SingleRegionFormulas, Region1GuardAllowsATenThousandthAboveSaturation) {
    const double ts = TS_P(1);
    EXPECT_NO_THROW(HW_PT(1, ts + 0.00009));
    EXPECT_ERROR(CalculationError, HW_PT(1, ts + 0.0002),
                 "УТОЧНИТЕ ФУНКЦИЮ ДЛЯ ВАШИХ ПАРАМЕТРОВ (HW_PT)");
}

TEST(SaturatedEnthalpies, Values) {
    struct Case {
        double p, hWater, hSteam, tolerance;
    } cases[] = {
        {0.1, 417.436, 2674.950, 1e-3},
        {1, 762.683, 2777.120, 1e-3},
        {20, 1827.10, 2411.39, 1e-2},  // above 350 °C: the region-3 search
        {22.064, 2087.249, 2087.249, 1e-3},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(HSW_P(c.p), c.hWater, c.tolerance) << c.p;
        EXPECT_NEAR(HSP_P(c.p), c.hSteam, c.tolerance) << c.p;
    }
}

// h' and h" worked out apart from the IF97 equations at Ts(p): regions 1 and 2 up
// to 350 °C, region 3 (its own density search) above. At 16.5 and 18 MPa the
// other side's region is off by 0.02 kJ/kg or more.
TEST(SaturatedEnthalpies, RegionChosenBySaturationTemperature) {
    struct Case {
        double p, hWater, hSteam;
    } cases[] = {
        {1, 762.68284433541, 2777.11953768466},
        {14, 1570.87847641781, 2638.09344834428},
        {16.5, 1669.68361979341, 2564.56603885578},  // ts = 349.86 °C
        {18, 1732.02336577515, 2509.52968910951},    // ts = 356.99 °C
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(HSW_P(c.p), c.hWater, 1e-7) << c.p;
        EXPECT_NEAR(HSP_P(c.p), c.hSteam, 1e-7) << c.p;
    }
}

TEST(SaturatedEnthalpies, NoSaturationAbovePkr) {
    EXPECT_ERROR(CalculationError, HSW_P(22.1),
                 "При данном давлении нет состояния насыщения (HSW_P)");
    EXPECT_ERROR(CalculationError, HSP_P(22.1),
                 "При данном давлении нет состояния насыщения (HSP_P)");
}

TEST(EnthalpyPT, EveryRegion) {
    const Value cases[] = {
        {0.1, 50, 209.412, 1e-3}, {0.1, 200, 2875.475, 1e-3},  // regions 1, 2
        {20, 360, 1740.13, 1e-2}, {20, 370, 2526.48, 1e-2},    // codes 31, 32
        {25, 360, 1698.64, 1e-2},                              // code 3
        {10, 900, 4361.92, 1e-2}, {1, 800, 4156.14, 1e-2},     // regions 5, 2
    };
    for (const Value& c : cases)
        EXPECT_NEAR(H_PT(c.p, c.t), c.h, c.tolerance) << c.p << ", " << c.t;
}

TEST(EnthalpyPT, Refusals) {
    struct Case {
        double p, t;
        const char* message;
    } cases[] = {
        {0.1, TS_P(0.1), "Вы попали на линию насыщения (h_pt)"},
        {0, 20, "ЗАДАННЫЕ P И T ЗА ПРЕДЕЛАМИ ДОПУСТИМЫХ ЗНАЧЕНИЙ:"},
        // A state no region claims is refused by name instead of given a value.
        {16.52918, 350.00005, "H_PT: no region of state for p = 16.52918 MPa, t = 350.00005 °C"},
    };
    for (const Case& c : cases)
        EXPECT_ERROR(CalculationError, H_PT(c.p, c.t), c.message) << c.p << ", " << c.t;
}

}  // namespace
}  // namespace orvanta
