// The proof that a density search raises nothing, against running the search
// that evaluates every step (region3_reference): wherever it is given, that
// search returns; it is given on both sides of the saturation line of region
// 3, and refused where the search halts or faults.
#include "water/search_certificate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/errors.h"
#include "water/region3_isotherm.h"
#include "water/tests/region3_reference.h"
#include "water/water.h"

namespace orvanta::if97 {
namespace {

namespace ref = region3_reference;

// Whether the march from start by step, then the bisection of its pair, raises.
bool ReferenceSearchRaises(double p, double t, double start, double step) {
    try {
        double a = 0;
        double b = 0;
        ref::vkr2(start, step, p, t, a, b);
        ref::VKR_PT(a, b, p, t);
        return false;
    } catch (const Error&) {
        return true;
    }
}

bool Proved(double p, double t, double start, double step) {
    return SearchCannotRaise(Region3Isotherm(p, t), start, step);
}

// Starts and steps that no caller uses: beyond every root, towards zero and
// negative volumes, steps of every size. Only a proof given is checked.
TEST(SearchCertificate, NeverGivenForASearchThatRaises) {
    const double starts[] = {0.0,    1e-300, 0.00001, 0.0005, 0.0012, 0.0016, 0.002, 0.0031, 0.004,
                             0.0058, 0.0069, 0.008,   0.0125, 0.02,   0.05,   0.3,   -0.01,  1e300};
    const double steps[] = {0.00001, -0.00001, 0.0001, -0.0001, 0.000003, -0.000003,
                            3e-7,    -3e-7,    1e-18,  0.0,     0.01,     -0.01};
    int given = 0;
    int refused = 0;
    for (double p : {16.6, 20.0, 22.064, 22.3, 40.0})
        for (double t : {350.0, 365.0, 373.5, 373.946, 390.0})
            for (double start : starts)
                for (double step : steps) {
                    if (!Proved(p, t, start, step)) {
                        ++refused;
                        continue;
                    }
                    ++given;
                    EXPECT_FALSE(ReferenceSearchRaises(p, t, start, step))
                        << "p " << p << " t " << t << " start " << start << " step " << step;
                }
    EXPECT_GT(given, 100);
    EXPECT_GT(refused, 100);
}

// The saturated volumes' searches from their starts, as HSW_P and HSP_P run
// them: VP_PT(p, TB23_P(p)) downwards and VW1_PT(p, 350 °C) upwards, both
// ending at a root, from 16.53 MPa to the critical pressure.
TEST(SearchCertificate, GivenOnBothSidesOfTheSaturationLine) {
    int states = 0;
    int given = 0;
    for (int i = 0; i <= 200; ++i) {
        const double p = 16.53 + (PKR - 16.53) * i / 200;
        const double ts = TS_P(p);
        if (!(ts > 350)) continue;
        const double vapourStart = VP_PT(p, TB23_P(p));
        const double liquidStart = VW1_PT(p, 350);
        for (const auto& [start, step] :
             {std::pair{vapourStart, -0.00001}, {liquidStart, 0.00001}}) {
            ++states;
            if (!Proved(p, ts, start, step)) continue;
            ++given;
            EXPECT_FALSE(ReferenceSearchRaises(p, ts, start, step)) << "p " << p;
        }
    }
    EXPECT_GE(states, 380);
    EXPECT_EQ(given, states);
}

// Searches that halt or fault: the proof is refused, and the search indeed raises.
TEST(SearchCertificate, RefusedWhereTheSearchRaises) {
    const double ts = TS_P(20);
    const double vapourStart = VP_PT(20, TB23_P(20));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double t, start, step;
    };
    const Case cases[] = {
        {"away from the vapour root", ts, vapourStart, 0.00001},
        {"a step too short to reach a root", ts, vapourStart, -1e-9},
        {"from zero", ts, 0.0, 0.00001},
        {"from a negative volume down", ts, -0.01, -0.00001},
        {"from a huge volume", ts, 1e300, -0.00001},
        {"a zero step", ts, vapourStart, 0.0},
        {"a NaN step", ts, vapourStart, nan},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Proved(20, c.t, c.start, c.step)) << c.what;
        if (!std::isnan(c.step)) {
            EXPECT_TRUE(ReferenceSearchRaises(20, c.t, c.start, c.step)) << c.what;
        }
    }
}

}  // namespace
}  // namespace orvanta::if97
