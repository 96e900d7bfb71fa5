#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/errors.h"
#include "coolants/coolants.h"
#include "coolants/tests/water_reference.h"

namespace orvanta {
namespace {

constexpr double kUntouched = -12345;

double Flow(char code, double pTN, double TtnB, double TtnE, double Qek, double Qis, double Qpe,
            double Qpp) {
    double Gtn = kUntouched;
    G_TN(code, pTN, TtnB, TtnE, Qek, Qis, Qpe, Qpp, Gtn);
    return Gtn;
}

struct FlowCase {
    const char* what;
    char code;
    double pTN, TtnB, TtnE;
    double expected;
};

// Loads 20000 + 50000 + 30000 + 0 kW throughout.
const FlowCase kFlows[] = {
    {"lead, constant cp", 'P', 0, 500, 350, 100000 / (0.98 * 0.1473 * 150)},
    {"lead, pTN has no influence", 'P', 15.7, 500, 350, 100000 / (0.98 * 0.1473 * 150)},
    {"sodium, cp at the mean 400", 'N', 0, 500, 300, 401.6110295523002},
    {"lead-bismuth", 'B', 0, 500, 300, 100000 / (0.98 * 0.1465 * 200)},
    {"outlet above inlet gives a negative flow", 'H', 0, 300, 400, -100000 / (0.98 * 5.193 * 100)},
};

TEST(CoolantFlow, HeatCapacityGroup) {
    for (const FlowCase& c : kFlows) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(Flow(c.code, c.pTN, c.TtnB, c.TtnE, 20000, 50000, 30000, 0), c.expected,
                    1e-12 * std::abs(c.expected));
    }
}

TEST(CoolantFlow, LeadExampleValue) {
    EXPECT_NEAR(Flow('P', 0, 500, 350, 20000, 50000, 30000, 0), 4618.28, 0.005);
}

TEST(CoolantFlow, ZeroLoadGivesZeroFlow) {
    EXPECT_EQ(Flow('N', 0, 500, 300, 0, 0, 0, 0), 0);
}

TEST(CoolantFlow, TheMeanTemperatureMeetsTheRangeStop) {
    try {
        Flow('P', 0, 850, 800, 1, 1, 1, 0);
        ADD_FAILURE() << "no stop";
    } catch (const CalculationError& e) {
        EXPECT_EQ(std::string(e.what()),
                  " Авост в CWPB. Аргумент вне диапазона допус-тимых (300-800 гр.Ц.) значений ,t= "
                  "825.000");
    }
}

TEST(CoolantFlow, UnknownCodeWritesNothing) {
    for (const char code : {'X', 'n', '\0'})
        EXPECT_EQ(Flow(code, 15, 500, 500, 1, 1, 1, 1), kUntouched) << static_cast<int>(code);
}

TEST(CoolantFlow, EqualTemperaturesAreAnArithmeticFault) {
    double Gtn = kUntouched;
    for (const char code : {'N', 'P', 'S'}) {
        try {
            G_TN(code, 0, 400, 400, 20000, 50000, 30000, 0, Gtn);
            ADD_FAILURE() << code << ": no fault";
        } catch (const ArithmeticFault& e) {
            EXPECT_EQ(e.kind(), ArithmeticFaultKind::DivisionByZero) << code;
        }
        EXPECT_EQ(Gtn, kUntouched);
    }
    EXPECT_THROW(G_TN('N', 0, 400, 400, 0, 0, 0, 0, Gtn), ArithmeticFault);  // 0/0
}

TEST(CoolantFlow, OverflowIsAnArithmeticFault) {
    double Gtn = kUntouched;
    EXPECT_THROW(G_TN('B', 0, 1e-300, 0, 1e300, 1e300, 0, 0, Gtn), ArithmeticFault);
    EXPECT_THROW(G_TN('B', 0, 500, 300, 1.7e308, 1.7e308, 0, 0, Gtn), ArithmeticFault);
    EXPECT_EQ(Gtn, kUntouched);
}

// The sum of the loads and the mean temperature come first, whatever the code.
TEST(CoolantFlow, LoadsAndMeanAreFormedBeforeTheCodeIsLookedAt) {
    const struct {
        char code;
        double TtnB, TtnE, Qek;
    } cases[] = {{'X', 500, 300, 1.7e308},  // the loads overflow
                 {'W', 1e308, 1e308, 1}};   // the mean overflows before any enthalpy
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        double Gtn = kUntouched;
        try {
            G_TN(c.code, 15, c.TtnB, c.TtnE, c.Qek, c.Qek, 0, 0, Gtn);
            ADD_FAILURE() << "no fault";
        } catch (const ArithmeticFault& e) {
            EXPECT_EQ(e.kind(), ArithmeticFaultKind::Overflow);
        }
        EXPECT_EQ(Gtn, kUntouched);
    }
}

// ---- water, by enthalpies at the coolant pressure ------------------------------

TEST(CoolantFlowWater, ByEnthalpyDifference) {
    const double expected = 100000 / ((test::kHotH - test::kColdH) * 0.98);
    EXPECT_NEAR(Flow('W', test::kPressure, test::kHotT, test::kColdT, 20000, 50000, 30000, 0),
                expected, 1e-6 * expected);
}

TEST(CoolantFlowWater, EqualTemperaturesAreAnArithmeticFault) {
    double Gtn = kUntouched;
    EXPECT_THROW(G_TN('W', 15.7, 300, 300, 20000, 50000, 30000, 0, Gtn), ArithmeticFault);
    EXPECT_EQ(Gtn, kUntouched);
}

}  // namespace
}  // namespace orvanta
