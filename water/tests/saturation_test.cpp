#include <gtest/gtest.h>

#include <cmath>

#include "water/if97_tables.h"
#include "water/tests/expect_error.h"
#include "water/water.h"

namespace orvanta {
namespace {

TEST(PowXn, ZeroExponentIsOneEvenForZero) {
    EXPECT_EQ(POW_XN(0, 0), 1.0);
    EXPECT_EQ(POW_XN(-7.5, 0), 1.0);
}

TEST(PowXn, RepeatedMultiplicationAndReciprocal) {
    EXPECT_EQ(POW_XN(2, -3), 0.125);
    EXPECT_EQ(POW_XN(-3, 3), -27.0);
    // The bits of the loop, not of std::pow: b <- x*b, 1/b for n < 0.
    const double x = 1.0000001;
    double b = 1;
    for (int k = 0; k < 41; ++k) b = x * b;
    EXPECT_EQ(POW_XN(x, 41), b);
    EXPECT_EQ(POW_XN(x, -41), 1 / b);
    // Once the product underflows to zero, the remaining factors still set its sign.
    EXPECT_TRUE(std::signbit(POW_XN(-1e-200, 3)));
    EXPECT_FALSE(std::signbit(POW_XN(-1e-200, 4)));
}

TEST(PowXn, ImpossiblePowersRaise) {
    EXPECT_ARITH_FAULT(POW_XN(0, -1), DivisionByZero);
    EXPECT_ARITH_FAULT(POW_XN(1e200, 2), Overflow);
    EXPECT_ARITH_FAULT(POW_XN(1e200, -2), Overflow);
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
    EXPECT_ARITH_FAULT(TS_P(0), InvalidOperation);
    EXPECT_ARITH_FAULT(TS_P(-1), InvalidOperation);
}

TEST(B23Boundary, VerificationValuesBothWays) {
    EXPECT_NEAR(PB23_T(623.15), 16.5291643, 1e-7);
    EXPECT_NEAR(TB23_P(16.5291643), 623.15, 1e-6);
    EXPECT_ARITH_FAULT(TB23_P(10), InvalidOperation);  // below the line's start
}

// n1 + n2·T + n3·T² with the square formed before the product: the bits decide
// on which side of the line a state on it falls.
TEST(B23Boundary, SquareBeforeProduct) {
    const double* n = if97::kB23;
    for (double T : {624.15, 637.15, 640.0})
        EXPECT_EQ(PB23_T(T), n[0] + n[1] * T + n[2] * (T * T)) << T;
}

}  // namespace
}  // namespace orvanta
