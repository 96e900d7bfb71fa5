#include <gtest/gtest.h>

#include <cmath>

#include "common/testing/test_support.h"
#include "water/water.h"
#include "water/water_state.h"

namespace orvanta {
namespace {

constexpr RegionCode kUnwritten = -999;

RegionCode Code(double p, double t) {
    RegionCode code = kUnwritten;
    RegionName name = "untouched";
    REG_PT(p, t, code, name);
    return code;
}

TEST(RegionPT, CodesAtTheBoundaries) {
    struct Case {
        double p, t;
        RegionCode code;
    } cases[] = {
        {0.1, 99, 1},
        {0.1, 100, 2},
        {16.5292, 350, 1},
        {16.5292, 350.0001, 31},
        {16.5292, 350.0002, 32},
        {20, 360, 31},
        {20, 370, 32},
        {22.064, 380, 32},
        {25, 360, 3},
        {30, 350, 1},
        {30, 351, 3},
        {100, 591, 2},
        {10, 900, 5},
        {5, 1000, 5},
        {10.5, 800, 2},  // 800 + 273.15 rounds to 1073.15 exactly
        {1, 800, 2},
        {100, 0, 1},
        {0.1, -0.000000001, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Code(c.p, c.t), c.code) << c.p << " MPa, " << c.t << " °C";
}

TEST(RegionPT, SaturationOnlyAtTheExactDouble) {
    EXPECT_EQ(Code(0.1, TS_P(0.1)), kRegionSaturation);
    EXPECT_EQ(Code(0.1, std::nextafter(TS_P(0.1), 0.0)), kRegionLiquid);
}

TEST(RegionPT, NamesAsWritten) {
    struct Case {
        double p, t;
        const char* name;
    } cases[] = {
        {0.1, 50, " ЖИДКОСТЬ (область 1)"},
        {0.1, 200, " ПЕРЕГРЕТЫЙ ПАР (область 2)"},
        {25, 360, " ОКОЛОКРИТИЧЕСКАЯ (область 3)"},
        {10, 900, "  ВЫСОКИЕ ТЕМПЕРАТУРЫ (область 5)"},
        {0.1, TS_P(0.1), "  ЛИНИЯ НАСЫЩЕНИЯ (область 4)"},
    };
    for (const Case& c : cases) {
        RegionCode code = kUnwritten;
        RegionName name;
        REG_PT(c.p, c.t, code, name);
        EXPECT_EQ(name, c.name);
    }
}

TEST(RegionPT, NearCriticalSidesWriteNoName) {
    for (double t : {360.0, 370.0}) {
        RegionCode code = kUnwritten;
        RegionName name = "kept";
        REG_PT(20, t, code, name);
        EXPECT_EQ(name, "kept");
    }
}

TEST(RegionPT, ThinBandsLeaveCodeAndNameUnwritten) {
    struct Case {
        double p, t;
    } cases[] = {
        {16.52918, 350.00005},      // TS_P still above 350 °C just below 16.5292 MPa
        {10.5, 800.0000000000005},  // over 1073.15 K, but region 5 needs p <= 10
    };
    for (const Case& c : cases) {
        RegionCode code = kUnwritten;
        RegionName name = "kept";
        REG_PT(c.p, c.t, code, name);
        EXPECT_EQ(code, kUnwritten) << c.p << ", " << c.t;
        EXPECT_EQ(name, "kept");
    }
}

// The B23 line's two forms, p of T and T of p, disagree by rounding in a sliver
// just below TB23_P(p), up to 1.7e-10 K wide, that no rule used to claim. Every
// double within 1e-9 K of the line, at pressures over its whole length: region
// 3 up to one double and region 2 from the next, with H_PT (and, in the sliver,
// State_PT) giving that region's value, within the inconsistency IF97 permits
// between regions 2 and 3 on the line (0.2 kJ/kg).
TEST(RegionPT, EveryStateBesideTheB23LineHasARegionAndItsValue) {
    constexpr double kPermittedInconsistency = 0.2;  // kJ/kg
    for (double p : {16.53, 20.0, 23.57, 40.0, 100.0}) {
        const double tB = TB23_P(p) - 273.15;
        const RegionCode nearCritical = p > PKR ? kRegionNearCritical : kRegionNearCriticalVapour;
        bool steamSeen = false;
        int sliver = 0;
        for (double t = tB - 1e-9; t <= tB + 1e-9; t = std::nextafter(t, 1000.0)) {
            const RegionCode code = Code(p, t);
            const bool steam = code == kRegionSteam;
            ASSERT_TRUE(steam || (code == nearCritical && !steamSeen)) << p << ", " << t;
            steamSeen = steam;
            double h = 0;
            ASSERT_NO_THROW(h = H_PT(p, t)) << p << " MPa, " << t << " °C";
            const double hSteam = HP_PT(p, t);
            if (steam) {
                ASSERT_EQ(h, hSteam) << p << ", " << t;
            } else {
                ASSERT_NEAR(h, hSteam, kPermittedInconsistency) << p << ", " << t;
            }
            if (!steam && p <= PB23_T(t + 273.15)) {  // the sliver
                ++sliver;
                ASSERT_EQ(State_PT(p, t).h, h) << p << ", " << t;
            }
        }
        EXPECT_TRUE(steamSeen) << p;
        EXPECT_GT(sliver, 0) << p;  // the walk crossed the sliver
    }
}

TEST(RegionPT, RangeRefusals) {
    const char* text = "ЗАДАННЫЕ P И T ЗА ПРЕДЕЛАМИ ДОПУСТИМЫХ ЗНАЧЕНИЙ:";
    struct Case {
        double p, t;
    } refused[] = {{100.0001, 300}, {0, 300},          {-1, 300},
                   {1, 1000.0001},  {1, -0.000000002}, {10.5, 900}};
    for (const Case& c : refused)
        EXPECT_ERROR(CalculationError, Code(c.p, c.t), text) << c.p << ", " << c.t;
    EXPECT_EQ(Code(100, 300), kRegionLiquid);
}

}  // namespace
}  // namespace orvanta
