#include <gtest/gtest.h>

#include <cmath>

#include "common/testing/test_support.h"
#include "water/water.h"

namespace orvanta {
namespace {

constexpr const char* kDivisionByZero = "Floating point division by zero";
constexpr const char* kInvalidOperation = "Invalid floating point operation";
constexpr const char* kOverflow = "Floating point overflow";

TEST(PowXn, ZeroExponentIsOneEvenForZero) {
    EXPECT_EQ(POW_XN(0, 0), 1.0);
    EXPECT_EQ(POW_XN(-7.5, 0), 1.0);
}

// The product rounded at every one of the |n| steps, 1 over it for n < 0, worked
// out apart in exact rational arithmetic. The correctly rounded power (std::pow)
// differs in the last bits for each of these.
TEST(PowXn, RepeatedMultiplicationAndReciprocal) {
    struct Case {
        double x;
        int n;
        double power;
    } cases[] = {
        {2, -3, 0.125},
        {-3, 3, -27.0},
        {1.0000001, 41, 0x1.000044c966b12p+0},   // correctly rounded: ...b15p+0
        {1.0000001, -41, 0x1.ffff766d5794fp-1},  // correctly rounded: ...94ap-1
        {-1.7, 17, -0x1.028338903d172p+13},      // correctly rounded: ...173p+13
        {1.3, 29, 0x1.f7d866a2926c6p+10},        // correctly rounded: ...6c1p+10
    };
    for (const Case& c : cases) EXPECT_EQ(POW_XN(c.x, c.n), c.power) << c.x << "^" << c.n;
    // Once the product underflows to zero, the remaining factors still set its sign.
    EXPECT_TRUE(std::signbit(POW_XN(-1e-200, 3)));
    EXPECT_FALSE(std::signbit(POW_XN(-1e-200, 4)));
}

TEST(PowXn, ImpossiblePowersRaise) {
    EXPECT_ERROR(ArithmeticFault, POW_XN(0, -1), kDivisionByZero);
    EXPECT_ERROR(ArithmeticFault, POW_XN(1e200, 2), kOverflow);
    EXPECT_ERROR(ArithmeticFault, POW_XN(1e200, -2), kOverflow);
}

// IF97 verification values of Ts(p) and the values in °C the program shows.
TEST(SaturationTemperature, Values) {
    struct Case {
        double p, ts, tolerance;
    } cases[] = {
        {0.1, 372.755919 - 273.15, 1e-6},
        {1, 453.035632 - 273.15, 1e-6},
        {10, 584.149488 - 273.15, 1e-6},
        {16.5292, 350.0002, 1e-4},
        {22.064, 373.946, 1e-3},
        {25, 376.99, 1e-2},  // extrapolated above PKR, no error
        {22.1, 374.08, 1e-2},
    };
    for (const Case& c : cases) EXPECT_NEAR(TS_P(c.p), c.ts, c.tolerance) << "p = " << c.p;
}

TEST(SaturationTemperature, NoPressureNoLogarithm) {
    EXPECT_ERROR(ArithmeticFault, TS_P(0), kInvalidOperation);
    EXPECT_ERROR(ArithmeticFault, TS_P(-1), kInvalidOperation);
}

TEST(B23Boundary, VerificationValuesBothWays) {
    EXPECT_NEAR(PB23_T(623.15), 16.5291643, 1e-7);
    EXPECT_NEAR(TB23_P(16.5291643), 623.15, 1e-6);
    EXPECT_ERROR(ArithmeticFault, TB23_P(10), kInvalidOperation);  // below the line's start
}

// n1 + n2·T + n3·T² rounded at each operation with the square formed first,
// worked out apart; (n3·T)·T gives another double at each of these T, and the
// bits decide on which side of the line a state on it falls.
TEST(B23Boundary, SquareBeforeProduct) {
    struct Case {
        double T, p;
    } cases[] = {
        {624.15, 0x1.0a2230e6db960p+4},
        {637.15, 0x1.22c597f424320p+4},
        {640.0, 0x1.28e8f7a0ef2d0p+4},
    };
    for (const Case& c : cases) EXPECT_EQ(PB23_T(c.T), c.p) << c.T;
}

}  // namespace
}  // namespace orvanta
