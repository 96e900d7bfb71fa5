#include <gtest/gtest.h>

#include <cmath>

#include "common/errors.h"
#include "common/testing/test_support.h"
#include "coolants/coolants.h"
#include "coolants/tests/water_reference.h"

namespace orvanta {
namespace {

using test::kNotWritten;

constexpr char kDivisionByZero[] = "Floating point division by zero";
constexpr char kOverflow[] = "Floating point overflow";

double Flow(CoolantCode code, double pTN, double TtnB, double TtnE, double Qek, double Qis,
            double Qpe, double Qpp) {
    double Gtn = kNotWritten;
    G_TN(code, pTN, TtnB, TtnE, Qek, Qis, Qpe, Qpp, Gtn);
    return Gtn;
}

// Loads 20000 + 50000 + 30000 + 0 kW throughout: the water takes 100000 kW,
// 98 % of what the coolant gives off.
constexpr double kCoolantHeat = 100000 / 0.98;

struct FlowCase {
    const char* what;
    CoolantCode code;
    double pTN, TtnB, TtnE;
    double cpAtMean;  // kJ/(kg·K), from the correlation at (TtnB + TtnE) / 2
};

const FlowCase kFlows[] = {
    {"lead, constant cp", 'P', 0, 500, 350, 0.1473},
    {"lead, pTN has no influence", 'P', 15.7, 500, 350, 0.1473},
    {"sodium, cp at the mean 400", 'N', 0, 500, 300, 1.2703936},
    {"lead-bismuth", 'B', 0, 500, 300, 0.1465},
    {"outlet above inlet gives a negative flow", 'H', 0, 300, 400, 5.193},
};

// The balance the other way round: the flow found gives off the coolant heat.
TEST(CoolantFlow, HeatCapacityGroup) {
    for (const FlowCase& c : kFlows) {
        SCOPED_TRACE(c.what);
        const double Gtn = Flow(c.code, c.pTN, c.TtnB, c.TtnE, 20000, 50000, 30000, 0);
        EXPECT_NEAR(Gtn * c.cpAtMean * (c.TtnB - c.TtnE), kCoolantHeat, 1e-12 * kCoolantHeat);
    }
}

// 100000 / (0.98 · 0.1473 · 150) = 100000 / 21.65310
TEST(CoolantFlow, LeadExampleValue) {
    EXPECT_NEAR(Flow('P', 0, 500, 350, 20000, 50000, 30000, 0), 4618.28, 0.005);
}

TEST(CoolantFlow, ZeroLoadGivesZeroFlow) {
    EXPECT_EQ(Flow('N', 0, 500, 300, 0, 0, 0, 0), 0);
}

TEST(CoolantFlow, TheMeanTemperatureMeetsTheRangeStop) {
    EXPECT_ERROR(
        CalculationError, Flow('P', 0, 850, 800, 1, 1, 1, 0),
        " Авост в CWPB. Аргумент вне диапазона допус-тимых (300-800 гр.Ц.) значений ,t= 825.000");
}

TEST(CoolantFlow, UnknownCodeWritesNothing) {
    for (const CoolantCode code : {'X', 'n', '\0'})
        EXPECT_EQ(Flow(code, 15, 500, 500, 1, 1, 1, 1), kNotWritten) << static_cast<int>(code);
}

// Water too: equal temperatures at the coolant pressure are equal enthalpies.
TEST(CoolantFlow, EqualTemperaturesAreADivisionByZero) {
    for (const CoolantCode code : {'N', 'P', 'S', 'W'}) {
        SCOPED_TRACE(code);
        double Gtn = kNotWritten;
        EXPECT_ERROR(ArithmeticFault, G_TN(code, 15.7, 400, 400, 20000, 50000, 30000, 0, Gtn),
                     kDivisionByZero);
        EXPECT_EQ(Gtn, kNotWritten);
    }
    double Gtn = kNotWritten;
    EXPECT_ERROR(ArithmeticFault, G_TN('N', 0, 400, 400, 0, 0, 0, 0, Gtn),
                 "Invalid floating point operation");  // 0 / 0
}

TEST(CoolantFlow, OverflowIsAnArithmeticFault) {
    const struct {
        const char* what;
        double TtnB, TtnE, Qek, Qis;
    } cases[] = {
        {"the quotient", 1e-300, 0, 1e300, 1e300},
        {"the loads", 500, 300, 1.7e308, 1.7e308},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        double Gtn = kNotWritten;
        EXPECT_ERROR(ArithmeticFault, G_TN('B', 0, c.TtnB, c.TtnE, c.Qek, c.Qis, 0, 0, Gtn),
                     kOverflow);
        EXPECT_EQ(Gtn, kNotWritten);
    }
}

// The sum of the loads and the mean temperature come first, whatever the code.
TEST(CoolantFlow, LoadsAndMeanAreFormedBeforeTheCodeIsLookedAt) {
    const struct {
        CoolantCode code;
        double TtnB, TtnE, Qek;
    } cases[] = {{'X', 500, 300, 1.7e308},  // the loads overflow
                 {'W', 1e308, 1e308, 1}};   // the mean overflows before any enthalpy
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        double Gtn = kNotWritten;
        EXPECT_ERROR(ArithmeticFault, G_TN(c.code, 15, c.TtnB, c.TtnE, c.Qek, c.Qek, 0, 0, Gtn),
                     kOverflow);
        EXPECT_EQ(Gtn, kNotWritten);
    }
}

// Water, by enthalpies at the coolant pressure: the flow found gives off the
// coolant heat between the IF97 verification states at 3 MPa.
TEST(CoolantFlowWater, ByEnthalpyDifference) {
    const double Gtn =
        Flow('W', test::kPressure, test::kHotT, test::kColdT, 20000, 50000, 30000, 0);
    EXPECT_NEAR(Gtn * (test::kHotH - test::kColdH), kCoolantHeat, 1e-8 * kCoolantHeat);
}

}  // namespace
}  // namespace orvanta
