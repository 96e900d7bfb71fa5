#include <gtest/gtest.h>

#include <string>

#include "common/errors.h"
#include "coolants/coolants.h"

namespace orvanta {
namespace {

double Cp(char code, double t) {
    double cp = -1;
    CP_TN(code, t, cp);
    return cp;
}

struct CpCase {
    char code;
    double t;
    double expected;
};

const CpCase kCases[] = {
    {'P', 500, 0.1473},                                // lead, constant
    {'H', -50, 5.193},                                 // helium, no range
    {'B', 2000, 0.1465},                               // lead-bismuth, constant, no range
    {'B', -1e6, 0.1465},        {'S', 0, 1.1032},      // sodium-potassium quadratic
    {'S', 539.75, 0.986667975},                        // its minimum
    {'S', 3000, 3.4078},        {'K', 100, 0.720943},  // potassium below 500
    {'K', 1100, 0.523344},                             // potassium from 500 on
    {'N', 400, 1.2703936},                             // sodium
    {'C', 350, 1.0868550125},                          // carbon dioxide
};

TEST(HeatCapacity, ByCoolantCode) {
    for (const CpCase& c : kCases) {
        SCOPED_TRACE(std::string(1, c.code) + " t=" + std::to_string(c.t));
        EXPECT_NEAR(Cp(c.code, c.t), c.expected, 1e-12 * c.expected);
    }
}

TEST(HeatCapacity, TheCorrelationRangeAppliesEvenToAConstant) {
    try {
        Cp('P', 299);
        ADD_FAILURE() << "no stop";
    } catch (const CalculationError& e) {
        EXPECT_EQ(std::string(e.what()),
                  " Авост в CWPB. Аргумент вне диапазона допус-тимых (300-800 гр.Ц.) значений ,t= "
                  "299.000");
    }
    EXPECT_THROW(Cp('N', 801), CalculationError);
    EXPECT_THROW(Cp('K', 99), CalculationError);
    EXPECT_THROW(Cp('C', -1), CalculationError);
}

TEST(HeatCapacity, WaterAndUnknownCodesLeaveCpAlone) {
    for (const char code : {'W', 'n', 'p', 'b', 'X', '\0'}) {
        double cp = 42;
        CP_TN(code, 400, cp);
        EXPECT_EQ(cp, 42) << static_cast<int>(code);
    }
}

TEST(HeatCapacity, AnOverflowingQuadraticIsAnArithmeticFault) {
    double cp = 1;
    EXPECT_THROW(CP_TN('S', 1e200, cp), ArithmeticFault);
    EXPECT_EQ(cp, 1);
}

}  // namespace
}  // namespace orvanta
