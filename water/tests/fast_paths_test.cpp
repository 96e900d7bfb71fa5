// The routines against the plain term-by-term evaluation: the power tables
// give exactly its bits, the folded region-3 residual agrees to 1e-12.
#include <gtest/gtest.h>

#include <cmath>

#include "water/tests/if97_reference.h"
#include "water/water.h"

namespace orvanta {
namespace {

void ExpectRelative(double actual, double expected, double tolerance) {
    EXPECT_LE(std::fabs(actual - expected), tolerance * std::fabs(expected))
        << actual << " vs " << expected;
}

TEST(FastPaths, PowerTablesGiveTheBitsOfTermByTermSums) {
    struct Case {
        double p, t;
    } liquid[] = {{3, 26.85}, {80, 26.85}, {14, 330}, {0.1, 0.01}},
      steam[] = {{0.0035, 26.85}, {14, 490}, {1, 800}, {100, 591}};
    for (const Case& c : liquid) {
        EXPECT_EQ(HW_PT(c.p, c.t), reference::HW_PT(c.p, c.t));
        EXPECT_EQ(VW1_PT(c.p, c.t), reference::VW1_PT(c.p, c.t));
    }
    for (const Case& c : steam) {
        EXPECT_EQ(HP_PT(c.p, c.t), reference::HP_PT(c.p, c.t));
        EXPECT_EQ(VP_PT(c.p, c.t), reference::VP_PT(c.p, c.t));
    }
    EXPECT_EQ(TW_PH(3, 500), reference::TW_PH(3, 500));
    EXPECT_EQ(TW_PH(80, 1500), reference::TW_PH(80, 1500));
}

TEST(FastPaths, PowerTablesOnADenseGrid) {
    int states = 0;
    for (double p = 0.001; p <= 100; p *= 1.17)
        for (double t = 0; t <= 800; t += 9.7) {
            ++states;
            EXPECT_EQ(HP_PT(p, t), reference::HP_PT(p, t)) << p << ", " << t;
            EXPECT_EQ(VP_PT(p, t), reference::VP_PT(p, t)) << p << ", " << t;
            EXPECT_EQ(VW1_PT(p, t), reference::VW1_PT(p, t)) << p << ", " << t;
            if (t <= TS_P(p)) {
                EXPECT_EQ(HW_PT(p, t), reference::HW_PT(p, t)) << p << ", " << t;
            }
            const double h = 50 + 4.5 * t;
            EXPECT_EQ(TW_PH(p, h), reference::TW_PH(p, h)) << p << ", " << h;
        }
    EXPECT_GT(states, 5000);
}

TEST(FastPaths, Region3SearchAgreesWithThePlainMarchAndBisection) {
    struct Case {
        double p, t;
    } cases[] = {{20, 360},      {20, 370}, {25, 360}, {20, TS_P(20)},
                 {18, TS_P(18)}, {22, 373}, {30, 390}};
    for (const Case& c : cases) {
        double vl = 0, vv = 0, rl = 0, rv = 0;
        VKR12_PT(c.p, c.t, vl, vv);
        reference::VKR12_PT(c.p, c.t, rl, rv);
        ExpectRelative(vl, rl, 1e-12);
        ExpectRelative(vv, rv, 1e-12);
        for (int side : {kLiquidSide, kVapourSide})
            ExpectRelative(HKR_PT(c.p, c.t, side), reference::HKR_PT(c.p, c.t, side), 1e-12);
    }
}

TEST(FastPaths, ResidualTermByTerm) {
    for (double v : {0.0015, 0.003, 0.007, 0.02})
        ExpectRelative(FKR_VT(v, 370, 20), reference::FKR_VT(v, 370, 20), 1e-13);
}

}  // namespace
}  // namespace orvanta
