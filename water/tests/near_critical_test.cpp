#include <gtest/gtest.h>

#include "water/tests/expect_error.h"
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
    // 1277 steps from the vapour start: one more step of 1e-5 would pass the root.
    const double steps = (VP_PT(20, TB23_P(20)) - a) / 0.00001;
    EXPECT_NEAR(steps, 1276, 0.5);
}

TEST(NearCritical, MarchGivesUpAfterTenThousandSteps) {
    // Upward from a volume beyond every root: no sign change within 10000 steps.
    double a = 0, b = 0;
    EXPECT_CALC_ERROR(vkr2(0.01, 0.00001, 20, 370, a, b), "halt  в vkr2");
}

TEST(NearCritical, MarchTestsTenThousandPairsAndNoMore) {
    double vLiquid = 0, vVapour = 0;
    VKR12_PT(20, 370, vLiquid, vVapour);
    // Half a step above the root after n - 1 steps down: the n-th pair brackets it.
    const double toRoot = vVapour + 0.5 * 0.00001;
    double a = 0, b = 0;
    vkr2(toRoot + 9999 * 0.00001, -0.00001, 20, 370, a, b);
    EXPECT_NEAR(a, toRoot, 1e-12);
    EXPECT_CALC_ERROR(vkr2(toRoot + 10000 * 0.00001, -0.00001, 20, 370, a, b), "halt  в vkr2");
}

TEST(NearCritical, BisectionWithoutSignChangeClosesOnTheSecondEnd) {
    const double v = VKR_PT(0.01, 0.02, 20, 370);
    EXPECT_NEAR(v, 0.02, 0.02 * 1e-12);
}

TEST(NearCritical, StartVolumes) {
    EXPECT_NEAR(VW1_PT(3, 26.85), 0.100215168e-2, 1e-11);  // IF97 verification values
    EXPECT_NEAR(VP_PT(30, 426.85), 0.542946619e-2, 1e-11);
    EXPECT_CALC_ERROR(VW_PT(20, 370), "УТОЧНИТЕ ФУНКЦИЮ ДЛЯ ВАШИХ ПАРАМЕТРОВ (VW_PT)");
}

TEST(NearCritical, ResidualVanishesAtTheVerificationState) {
    // IF97: ρ = 500 kg/m³, T = 650 K gives p = 25.5837018 MPa.
    EXPECT_NEAR(FKR_VT(1.0 / 500, 650 - 273.15, 25.5837018), 0, 1e-8);
}

TEST(NearCritical, SideMustBeLiquidOrVapour) {
    EXPECT_THROW(HKR_PT(25, 360, 3), CalculationError);
}

}  // namespace
}  // namespace orvanta
