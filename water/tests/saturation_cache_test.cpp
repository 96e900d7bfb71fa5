// The values remembered per pressure are those computed afresh, in whatever
// order the routines are asked, and errors are never remembered.
#include "water/saturation_cache.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <thread>
#include <vector>

#include "common/testing/test_support.h"
#include "water/water.h"

namespace orvanta {
namespace {

std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

struct Saturation {
    double ts, hWater, hSteam;
};

Saturation Fresh(double p) {
    if97::ForgetSaturation();
    const double ts = TS_P(p);
    if97::ForgetSaturation();
    const double hWater = HSW_P(p);
    if97::ForgetSaturation();
    return {ts, hWater, HSP_P(p)};
}

TEST(SaturationMemo, SameBitsInEveryOrder) {
    for (double p : {0.1, 3.0, 14.0, 16.53, 18.0, 20.0, 22.0, PKR}) {
        const Saturation fresh = Fresh(p);
        // Steam first, then water and Ts from memory; then the other order.
        if97::ForgetSaturation();
        EXPECT_EQ(Bits(HSP_P(p)), Bits(fresh.hSteam)) << p;
        EXPECT_EQ(Bits(HSW_P(p)), Bits(fresh.hWater)) << p;
        EXPECT_EQ(Bits(TS_P(p)), Bits(fresh.ts)) << p;
        if97::ForgetSaturation();
        EXPECT_EQ(Bits(TS_P(p)), Bits(fresh.ts)) << p;
        EXPECT_EQ(Bits(HSW_P(p)), Bits(fresh.hWater)) << p;
        EXPECT_EQ(Bits(HSP_P(p)), Bits(fresh.hSteam)) << p;
        // Another pressure in between replaces the memo; p is worked out again.
        EXPECT_EQ(Bits(HSW_P(0.9 * p)), Bits(Fresh(0.9 * p).hWater)) << p;
        EXPECT_EQ(Bits(HSP_P(p)), Bits(fresh.hSteam)) << p;
    }
}

// More pressures in turn than are kept: each is worked out again when its turn comes.
TEST(SaturationMemo, MorePressuresThanKept) {
    std::vector<double> pressures;
    for (int i = 0; i < 13; ++i) pressures.push_back(15.0 + 0.55 * i);
    std::vector<Saturation> expected;
    for (double p : pressures) expected.push_back(Fresh(p));
    if97::ForgetSaturation();
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < pressures.size(); i += 1 + round) {
            const double p = pressures[i];
            EXPECT_EQ(Bits(HSP_P(p)), Bits(expected[i].hSteam)) << p;
            EXPECT_EQ(Bits(TS_P(p)), Bits(expected[i].ts)) << p;
            EXPECT_EQ(Bits(HSW_P(p)), Bits(expected[i].hWater)) << p;
        }
}

// Region-3 routines at a remembered pressure get the start volumes from memory.
TEST(SaturationMemo, RegionThreeAtARememberedPressure) {
    for (double p : {18.0, 20.0, 25.0}) {
        for (double t : {355.0, 366.0, 372.0}) {
            if97::ForgetSaturation();
            const double fresh = H_PT(p, t);
            EXPECT_EQ(Bits(H_PT(p, t)), Bits(fresh)) << p << ", " << t;
            if97::ForgetSaturation();
            TS_P(p);
            HSW_P(std::min(p, PKR));
            EXPECT_EQ(Bits(H_PT(p, t)), Bits(fresh)) << p << ", " << t;
        }
    }
}

TEST(SaturationMemo, ErrorsAreRaisedAgain) {
    for (int i = 0; i < 2; ++i) {
        EXPECT_ERROR(ArithmeticFault, TS_P(0), "Invalid floating point operation");
        EXPECT_ERROR(CalculationError, HSW_P(25),
                     "При данном давлении нет состояния насыщения (HSW_P)");
        EXPECT_ERROR(ArithmeticFault, HSP_P(-0.0), "Invalid floating point operation");
        EXPECT_ERROR(CalculationError, VW_PT(15, 350),
                     "УТОЧНИТЕ ФУНКЦИЮ ДЛЯ ВАШИХ ПАРАМЕТРОВ (VW_PT)");
    }
    double vl = 0, vv = 0;
    for (int i = 0; i < 2; ++i)
        EXPECT_ERROR(CalculationError, VKR12_PT(16, 340, vl, vv),
                     "УТОЧНИТЕ ФУНКЦИЮ ДЛЯ ВАШИХ ПАРАМЕТРОВ (VW_PT)");
}

// Each thread keeps its own memo: threads asking different pressures in turn
// get the values of a single thread.
TEST(SaturationMemo, EachThreadItsOwn) {
    const std::vector<double> pressures = {14.0, 17.0, 19.5, 21.0};
    std::vector<Saturation> expected;
    for (double p : pressures) expected.push_back(Fresh(p));
    std::vector<std::vector<Saturation>> got(pressures.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < pressures.size(); ++i)
        threads.emplace_back([&, i] {
            for (int round = 0; round < 3; ++round)
                for (std::size_t j = 0; j < pressures.size(); ++j) {
                    const double p = pressures[(i + j) % pressures.size()];
                    got[i].push_back({TS_P(p), HSW_P(p), HSP_P(p)});
                }
        });
    for (std::thread& t : threads) t.join();
    for (std::size_t i = 0; i < pressures.size(); ++i)
        for (std::size_t n = 0; n < got[i].size(); ++n) {
            const Saturation& want = expected[(i + n) % pressures.size()];
            EXPECT_EQ(Bits(got[i][n].ts), Bits(want.ts));
            EXPECT_EQ(Bits(got[i][n].hWater), Bits(want.hWater));
            EXPECT_EQ(Bits(got[i][n].hSteam), Bits(want.hSteam));
        }
}

}  // namespace
}  // namespace orvanta
