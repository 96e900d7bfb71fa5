// Round ticks for the diagram's axes: steps of 1, 2 or 5 times a power of
// ten, the ends widened to ticks or kept.
#include "diagram/axis_ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orvanta {
namespace {

TEST(RoundTicks, StepsRoundAndEndsWidenedOrKept) {
    struct Row {
        const char* what;
        double low, high;
        int most;
        bool widen;
        std::vector<double> values;
        double axisLow, axisHigh;
    };
    const Row rows[] = {
        {"heat kept", 0, 239.34, 5, false, {0, 50, 100, 150, 200}, 0, 239.34},
        {"temperature widened",
         209.9,
         525,
         7,
         true,
         {200, 250, 300, 350, 400, 450, 500, 550},
         200,
         550},
        {"widened past the most", 215, 510, 6, true, {200, 300, 400, 500, 600}, 200, 600},
        {"an end on a tick", 0, 1, 5, false, {0, 0.2, 0.4, 0.6, 0.8, 1.0}, 0, 1},
        {"one value", 300, 300, 4, true, {280, 290, 300, 310, 320}, 280, 320},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const AxisTicks t = RoundTicks(r.low, r.high, r.most, r.widen);
        ASSERT_EQ(t.values.size(), r.values.size());
        for (std::size_t i = 0; i < r.values.size(); ++i)
            EXPECT_NEAR(t.values[i], r.values[i], 1e-9);
        EXPECT_EQ(t.low, r.axisLow);
        EXPECT_EQ(t.high, r.axisHigh);
        EXPECT_LE(static_cast<int>(t.values.size()) - 1, r.most);
    }
}

// Spans whose step would round to zero or whose tick numbers a double cannot
// count: drawn with their own ends and a tick at the low one, at once.
TEST(RoundTicks, ASpanNoRoundStepMarksHasOneTick) {
    struct Row {
        const char* what;
        double low, high;
        bool widen;
    };
    const Row rows[] = {
        {"a subnormal heat", 0, 1e-320, false},
        {"the smallest subnormal", 0, 4.9e-324, true},
        {"a span below the ends' precision", 1e20, 1e20 + 16384, true},
        {"a span beyond the doubles", -1.7e308, 1.7e308, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const AxisTicks t = RoundTicks(r.low, r.high, 5, r.widen);
        EXPECT_EQ(t.values, std::vector<double>{r.low});
        EXPECT_EQ(t.low, r.low);
        EXPECT_EQ(t.high, r.high);
    }
    // Ends that are not finite: the axis of a single value at 0.
    const AxisTicks t = RoundTicks(std::nan(""), 1, 4, true);
    EXPECT_EQ(t.values, (std::vector<double>{-1, -0.5, 0, 0.5, 1}));
}

}  // namespace
}  // namespace orvanta
