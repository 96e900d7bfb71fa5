#include <gtest/gtest.h>

#include <cmath>

#include "common/testing/test_support.h"
#include "water/water.h"

namespace orvanta {
namespace {

TEST(NearCritical, VolumesAndEnthalpiesOnEachSide) {
    struct Case {
        double p, t;
        int side;
        double v, h;
    } cases[] = {
        {20, 360, kLiquidSide, 0.00182472, 1740.134},
        {20, 370, kVapourSide, 0.00692374, 2526.482},
        {25, 360, kLiquidSide, 0.00169695, 1698.635},
        {25, 360, kVapourSide, 0.00169695, 1698.635},  // one root above PKR
    };
    for (const Case& c : cases) {
        double vLiquid = 0, vVapour = 0;
        VKR12_PT(c.p, c.t, vLiquid, vVapour);
        EXPECT_NEAR(c.side == kLiquidSide ? vLiquid : vVapour, c.v, 5e-9);
        EXPECT_EQ(vLiquid, vVapour);
        EXPECT_NEAR(HKR_PT(c.p, c.t, c.side), c.h, 1e-3);
    }
}

TEST(NearCritical, SaturationSearchesBothRoots) {
    double vLiquid = 0, vVapour = 0;
    VKR12_PT(20, TS_P(20), vLiquid, vVapour);
    EXPECT_NEAR(vLiquid, 0.00203865, 5e-9);
    EXPECT_NEAR(vVapour, 0.00585828, 5e-9);

    VKR12_PT(PKR, TS_P(PKR), vLiquid, vVapour);
    EXPECT_NE(vLiquid, vVapour);
    EXPECT_NEAR(vLiquid, 0.0031038716, 5e-10);
    EXPECT_NEAR(vVapour / vLiquid, 1, 1e-8);
}

TEST(NearCritical, WithinARelative1em14OfTsCountsAsSaturation) {
    const double ts = TS_P(20);
    const double near = ts * (1 + 4e-15);
    ASSERT_NE(near, ts);
    double vLiquid = 0, vVapour = 0;
    VKR12_PT(20, near, vLiquid, vVapour);
    EXPECT_LT(vLiquid * 2, vVapour);  // both roots, far apart
}

TEST(NearCritical, MarchBracketsTheVapourRoot) {
    double a = 0, b = 0;
    vkr2(VP_PT(20, TB23_P(20)), -0.00001, 20, 370, a, b);
    EXPECT_NEAR(b, a - 0.00001, 1e-15);
    EXPECT_LT(FKR_VT(a, 370, 20) * FKR_VT(b, 370, 20), 0);
    EXPECT_LE(b, 0.00692374);
    EXPECT_GE(a, 0.00692374);
    // a is a whole number of steps below the vapour start.
    const double steps = (VP_PT(20, TB23_P(20)) - a) / 0.00001;
    EXPECT_NEAR(steps, std::round(steps), 1e-6);
}

TEST(NearCritical, MarchGivesUpAfterTenThousandSteps) {
    // Upward from a volume beyond every root: no sign change within 10000 steps.
    double a = 0, b = 0;
    EXPECT_ERROR(CalculationError, vkr2(0.01, 0.00001, 20, 370, a, b), "halt  в vkr2");
}

TEST(NearCritical, MarchTestsTenThousandPairsAndNoMore) {
    double vLiquid = 0, vVapour = 0;
    VKR12_PT(20, 370, vLiquid, vVapour);
    // Half a step above the root after n - 1 steps down: the n-th pair brackets it.
    const double toRoot = vVapour + 0.5 * 0.00001;
    double a = 0, b = 0;
    vkr2(toRoot + 9999 * 0.00001, -0.00001, 20, 370, a, b);
    EXPECT_NEAR(a, toRoot, 1e-12);
    EXPECT_ERROR(CalculationError, vkr2(toRoot + 10000 * 0.00001, -0.00001, 20, 370, a, b),
                 "halt  в vkr2");
}

TEST(NearCritical, BisectionWithoutSignChangeClosesOnTheSecondEnd) {
    const double v = VKR_PT(0.01, 0.02, 20, 370);
    EXPECT_NEAR(v, 0.02, 0.02 * 1e-12);
}

// IF97 verification values of the specific volume, regions 1 and 2.
TEST(NearCritical, StartVolumes) {
    struct Case {
        double (*f)(double, double);
        double p, t, v;
    } cases[] = {
        {VW1_PT, 3, 26.85, 0.100215168e-2},     {VW1_PT, 80, 26.85, 0.971180894e-3},
        {VW1_PT, 3, 226.85, 0.120241800e-2},    {VP_PT, 0.0035, 26.85, 0.394913866e2},
        {VP_PT, 0.0035, 426.85, 0.923015898e2}, {VP_PT, 30, 426.85, 0.542946619e-2},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.f(c.p, c.t), c.v, 5e-9 * c.v) << c.p << ", " << c.t;
    EXPECT_ERROR(CalculationError, VW_PT(20, 370), "УТОЧНИТЕ ФУНКЦИЮ ДЛЯ ВАШИХ ПАРАМЕТРОВ (VW_PT)");
}

// IF97 verification values of region 3: the pressure at (ρ, T) zeroes the residual
// there, and the search at that pressure finds ρ again and the enthalpy the release
// gives (to the printed digits of p).
TEST(NearCritical, VerificationStates) {
    struct Case {
        double rho, T, p, h;
    } cases[] = {
        {500, 650, 25.5837018, 1863.43019},
        {200, 650, 22.2930643, 2375.12401},
        {500, 750, 78.3095639, 2258.68845},
    };
    for (const Case& c : cases) {
        const double t = c.T - 273.15;
        EXPECT_NEAR(FKR_VT(1 / c.rho, t, c.p), 0, 1e-8) << c.rho << ", " << c.T;
        double vLiquid = 0, vVapour = 0;
        VKR12_PT(c.p, t, vLiquid, vVapour);
        EXPECT_NEAR(vLiquid, 1 / c.rho, 1e-7 / c.rho) << c.rho << ", " << c.T;
        EXPECT_NEAR(HKR_PT(c.p, t, kLiquidSide), c.h, 2e-5) << c.rho << ", " << c.T;
    }
}

TEST(NearCritical, SideMustBeLiquidOrVapour) {
    EXPECT_ERROR(CalculationError, HKR_PT(25, 360, 3),
                 "HKR_PT: the side must be 1 (liquid) or 2 (vapour)");
}

}  // namespace
}  // namespace orvanta
