// Round ticks for the diagram's axes: steps of 1, 2 or 5 times a power of
// ten, the ends widened to ticks or kept.
#include "diagram/axis_ticks.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace orvanta
