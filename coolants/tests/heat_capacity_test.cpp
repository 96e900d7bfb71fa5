/*
 * Checks the coolant heat capacity routine CP_TN through a small wrapper. A table of coolant codes
 * and temperatures is compared with expected values at a relative tolerance of 1e-12. Further
 * tests cover four things: temperatures outside a correlation's range raise CalculationError with
 * that correlation's own text, some codes leave the output untouched, and an overflowing quadratic
 * raises ArithmeticFault without writing cp.
 */
#include <gtest/gtest.h>

#include "common/errors.h"
#include "common/testing/test_support.h"
#include "coolants/coolants.h"

namespace orvanta {
namespace {

// Seeds cp with -1, so a code that does not write the output gives a negative result that fails
// against the positive expected values.
double Cp(CoolantCode code, double t) {
    double cp = -1;
    CP_TN(code, t, cp);
    return cp;
}

struct CpCase {
    const char* what;
    CoolantCode code;
    double t;
    double expected;
};

// The "no range" cases run past limits that other codes enforce, and a value still comes back. The
// two potassium cases sit on either side of 500, and each takes a different formula.
const CpCase kCases[] = {
    {"lead, constant", 'P', 500, 0.1473},
    {"helium, no range", 'H', -50, 5.193},
    {"lead-bismuth, constant, no range", 'B', 2000, 0.1465},
    {"lead-bismuth far below zero", 'B', -1e6, 0.1465},
    {"sodium-potassium at 0 is 1103.2 / 1000", 'S', 0, 1.1032},
    // The vertex at 0.4318 / 0.0008 = 539.75:
    // (1103.2 − 0.4318 · 539.75 + 0.0004 · 539.75²) / 1000
    {"sodium-potassium at its minimum", 'S', 539.75, 0.986667975},
    {"sodium-potassium, no range", 'S', 3000, 3.4078},
    {"potassium below 500", 'K', 100, 0.720943},
    {"potassium from 500 on", 'K', 1100, 0.523344},
    {"sodium", 'N', 400, 1.2703936},
    {"carbon dioxide", 'C', 350, 1.0868550125},
};

TEST(HeatCapacity, ByCoolantCode) {
    for (const CpCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // The tolerance is relative; for lead's 0.1473 it is about 1.5e-13.
        EXPECT_NEAR(Cp(c.code, c.t), c.expected, 1e-12 * c.expected);
    }
}

// Lead's constant cp still meets the range of its correlation.
TEST(HeatCapacity, TheCorrelationRangeApplies) {
    // Each temperature lies just outside its correlation's range: lead at 299 and potassium at 99
    // are below their lower bounds, CO2 at -1 is below 0, and sodium at 801 is above its upper
    // bound.
    const struct {
        CoolantCode code;
        double t;
        const char* message;
    } cases[] = {
        {'P', 299,
         " Авост в CWPB. Аргумент вне диапазона допус-тимых (300-800 гр.Ц.) значений ,t= 299.000"},
        {'N', 801, " Авост в CWNA. Аргумент вне диапазона допустимых значений ,t= 801.000"},
        {'K', 99,
         " Авост в SWKL. Аргумент вне диапазона допус-тимых (100-800 гр.Ц.) значений ,t=  99.000"},
        {'C', -1,
         " Авост в SWCO2. Аргумент вне диапазона допус-тимых (0-1000 гр.Ц.) значений ,t=  -1.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The message must match exactly, including the argument printed with three decimals in a
        // padded field.
        EXPECT_ERROR(CalculationError, Cp(c.code, c.t), c.message);
    }
}

// Water and the lowercase codes return without writing cp and without raising, just as '\0' and an
// unknown letter do, so codes are case-sensitive.
TEST(HeatCapacity, WaterAndUnknownCodesLeaveCpAlone) {
    for (const CoolantCode code : {'W', 'n', 'p', 'b', 'X', '\0'}) {
        double cp = 42;
        CP_TN(code, 400, cp);
        EXPECT_EQ(cp, 42) << static_cast<int>(code);
    }
}

TEST(HeatCapacity, AnOverflowingQuadraticIsAnArithmeticFault) {
    double cp = 1;
    // At 1e200 the squared term overflows; cp keeps its 1, so the fault is raised before anything
    // is written.
    EXPECT_ERROR(ArithmeticFault, CP_TN('S', 1e200, cp), "Floating point overflow");
    EXPECT_EQ(cp, 1);
}

}  // namespace
}  // namespace orvanta
