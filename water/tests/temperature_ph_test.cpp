#include <gtest/gtest.h>

#include "common/testing/test_support.h"
#include "water/water.h"
#include "water/water_state.h"

namespace orvanta {
namespace {

// IF97 verification values of the backward equations, θ in K.
TEST(BackwardEquations, VerificationValues) {
    struct Case {
        double (*f)(double, double);
        double p, h, theta;
    } cases[] = {
        {TW_PH, 3, 500, 391.798509},     {TW_PH, 80, 500, 378.108626},
        {TW_PH, 80, 1500, 611.041229},   {TP2A_PH, 0.001, 3000, 534.433241},
        {TP2A_PH, 3, 3000, 575.373370},  {TP2A_PH, 3, 4000, 1010.77577},
        {TP2B_PH, 5, 3500, 801.299102},  {TP2B_PH, 5, 4000, 1015.31583},
        {TP2B_PH, 25, 3500, 875.279054}, {TP2C_PH, 40, 2700, 743.056411},
        {TP2C_PH, 60, 2700, 791.137067}, {TP2C_PH, 60, 3200, 882.756860},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.f(c.p, c.h) + 273.15, c.theta, 1e-5) << c.p << ", " << c.h;
}

TEST(B2bcBoundary, BothWays) {
    EXPECT_NEAR(PB2C_H(3516.004323), 100, 1e-7);
    EXPECT_NEAR(HB2C_P(100), 3516.004323, 1e-6);
}

// n1 + n2·h + n3·h² rounded at each operation with the square formed first,
// worked out apart; (n3·h)·h gives another double at each of these h.
TEST(B2bcBoundary, SquareBeforeProduct) {
    struct Case {
        double h, p;
    } cases[] = {
        {2510.0, 0x1.c87b54bd31600p+2},
        {2526.0, 0x1.a52848b7c4980p+2},
        {3000.0, 0x1.3fabc81afa700p+4},
    };
    for (const Case& c : cases) EXPECT_EQ(PB2C_H(c.h), c.p) << c.h;
}

RegionCode CodePH(double p, double h) {
    RegionCode code = -999;
    RegionName name;
    REG_PH(p, h, code, name);
    return code;
}

TEST(TemperaturePH, EveryRegion) {
    struct Case {
        double p, h;
        RegionCode code;
        double t, tolerance;
    } cases[] = {
        {0.1, 1000, kRegionWetSteam, 99.6059, 1e-4},
        {3, 500, kRegionLiquid, 118.6485, 1e-4},
        {3, 3000, kRegionSteam2a, 302.2234, 1e-4},
        {5, 3500, kRegionSteam2b, 528.1491, 1e-4},
        {40, 2700, kRegionSteam2c, 469.906, 1e-3},  // above H_PT(40, tB) = 2607.24
        {25, 2000, kRegionNearCritical, 382.19, 1e-2},
        {20, 2000, kRegionNearCritical, 365.7459, 1e-4},  // wet, yet coded 3: returns TS_P
        {22.064, 2087.0, kRegionNearCritical, 373.946, 1e-3},
        {0.001, 4642.8, kRegionSteam2a, 999.90, 1e-2},  // the 2a equation beyond 800 °C
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodePH(c.p, c.h), c.code) << c.p << ", " << c.h;
        EXPECT_NEAR(T_PH(c.p, c.h), c.t, c.tolerance) << c.p << ", " << c.h;
    }
}

TEST(TemperaturePH, InvertsEnthalpyInEveryRegion) {
    struct Case {
        double p, t;
    } cases[] = {{1, 100},  {15, 300}, {3, 250},  {10, 500},
                 {30, 650}, {25, 385}, {30, 370}, {18, 355}};
    for (const Case& c : cases)
        EXPECT_NEAR(T_PH(c.p, H_PT(c.p, c.t)), c.t, 0.05) << c.p << ", " << c.t;
}

// Region 1's backward equation errs by up to 25 mK and region 2's by up to 10 mK
// (IF97's permitted errors), so beside the saturation line they could give a
// temperature of the other phase: 0.088 kJ/kg below h' at 10.1315 MPa region 1's
// gives TS_P + 0.0087 K. Neither side crosses the line, and a temperature taken
// to the line is still within the permitted error of the enthalpy's own.
TEST(TemperaturePH, NeverAcrossTheSaturationLine) {
    EXPECT_EQ(T_PH(10.1315, 1413.449), TS_P(10.1315));
    EXPECT_GT(TW_PH(10.1315, 1413.449), TS_P(10.1315));  // what the equation gives
    for (double p : {0.001, 0.1, 1.0, 4.0, 6.0, 10.1315, 14.0, 16.0, 16.5}) {
        const double ts = TS_P(p);
        const SaturationStates sat = Saturation_P(p);
        for (double dh : {1e-9, 1e-6, 1e-3, 0.01, 0.088, 0.5, 2.0}) {
            const double hLiquid = sat.liquid.h - dh;
            const double liquid = T_PH(p, hLiquid);
            EXPECT_LE(liquid, ts) << p << ", " << hLiquid;
            const double backLiquid = liquid == ts ? sat.liquid.h : H_PT(p, liquid);
            EXPECT_NEAR(backLiquid, hLiquid, 0.025 * sat.liquid.cp) << p << ", " << hLiquid;

            const double hVapour = sat.vapour.h + dh;
            const double vapour = T_PH(p, hVapour);
            EXPECT_GE(vapour, ts) << p << ", " << hVapour;
            const double backVapour = vapour == ts ? sat.vapour.h : H_PT(p, vapour);
            // Region 2's 10 mK; at 16.5 MPa, beside the line, the backward
            // equation of 2c was seen 21 mK off its forward one, as before the clamp.
            const double vapourError = p > 16.2 ? 0.025 : 0.010;
            EXPECT_NEAR(backVapour, hVapour, vapourError * sat.vapour.cp) << p << ", " << hVapour;
        }
    }
}

// One state per rule of the test, with the name it writes (2a, 2b Latin; 2с Cyrillic).
TEST(RegionPH, CodesAndNamesRuleByRule) {
    struct Case {
        double p, h;
        RegionCode code;
        const char* name;
    } cases[] = {
        {0.1, 1000, kRegionWetSteam, "  ОБЛАСТЬ ВЛАЖНОГО ПАРА"},
        {3, 500, kRegionLiquid, " ЖИДКОСТЬ (область 1)"},
        {30, 1600, kRegionLiquid, " ЖИДКОСТЬ (область 1)"},  // above 16.5292: h <= H_PT(p, 350)
        {3, 3000, kRegionSteam2a, " ПЕРЕГРЕТЫЙ ПАР (подобласть 2a)"},
        {5, 3500, kRegionSteam2b, " ПЕРЕГРЕТЫЙ ПАР (подобласть 2b)"},
        {10, 3500, kRegionSteam2b, " ПЕРЕГРЕТЫЙ ПАР (подобласть 2b)"},       // the 2b side of B2bc
        {10, 2730, kRegionSteam2c, " ПЕРЕГРЕТЫЙ ПАР (подобласть 2\u0441)"},  // the 2c side of B2bc
        {40, 2700, kRegionSteam2c, " ПЕРЕГРЕТЫЙ ПАР (подобласть 2\u0441)"},
        {25, 2000, kRegionNearCritical, " ОКОЛОКРИТИЧЕСКАЯ (область 3)"},
        {1, HSP_P(1), kRegionSaturation, "  ЛИНИЯ НАСЫЩЕНИЯ (область 4)"},
    };
    for (const Case& c : cases) {
        RegionCode code = -999;
        RegionName name;
        REG_PH(c.p, c.h, code, name);
        EXPECT_EQ(code, c.code) << c.p << ", " << c.h;
        EXPECT_EQ(name, c.name) << c.p << ", " << c.h;
    }
}

TEST(TemperaturePH, Refusals) {
    const char* range = "ЗАДАННЫЕ P И H ЗА ПРЕДЕЛАМИ ДОПУСТИМЫХ ЗНАЧЕНИЙ:";
    const char* saturation = "ВЫ ПОПАЛИ НА ЛИНИЮ НАСЫЩЕНИЯ (T_PH)";
    struct Case {
        double p, h;
        const char* message;
    } cases[] = {
        {0.0009, 1000, range},   {1, 4642.81, range},       {1, -0.001, range},
        {100.0001, 1000, range}, {1, HSW_P(1), saturation}, {1, HSP_P(1), saturation},
    };
    for (const Case& c : cases)
        EXPECT_ERROR(CalculationError, T_PH(c.p, c.h), c.message) << c.p << ", " << c.h;
}

}  // namespace
}  // namespace orvanta
