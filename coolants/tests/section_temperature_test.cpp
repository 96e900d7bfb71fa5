/*
 * Checks T_TN, which finds a coolant section's unknown end temperature from its load Qsec, its
 * flow Gsec and one known end, with the wanted end given as 0. For every non-water coolant the
 * expected values come from iterating cp at the section's mean temperature on the load divided by
 * 0.98. Water instead goes through enthalpies at pressure pTN. The tests also pin down refusals,
 * which raise CalculationError and leave both outputs unwritten, the limit on passes and the
 * reporting of overflow as ArithmeticFault.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/errors.h"
#include "common/testing/test_support.h"
#include "coolants/coolants.h"
#include "coolants/tests/water_reference.h"

namespace orvanta {
namespace {

using test::kNotWritten;

// Shared text of every ArithmeticFault raised on overflow.
constexpr char kOverflow[] = "Floating point overflow";

// Both ends start as kNotWritten, so a test can see which output T_TN wrote.
struct Ends {
    double inlet = kNotWritten;
    double outlet = kNotWritten;
};

// pTN defaults to 0; the water tests pass the reference pressure instead.
Ends Section(CoolantCode code, double Qsec, double Gsec, double TsecB, double TsecE,
             double pTN = 0) {
    Ends e;
    T_TN(code, Qsec, Gsec, TsecB, TsecE, pTN, e.inlet, e.outlet);
    return e;
}

// ---- heat-capacity group -------------------------------------------------------

struct SectionCase {
    const char* what;
    CoolantCode code;
    // TsecB is the inlet end and TsecE the outlet end; a 0 marks the one to be found.
    double Qsec, Gsec, TsecB, TsecE;
    double inlet, outlet;
};

// Expected ends evaluated from the iteration independently of this code; the
// coolant gives off the load over 0.98, 50000 / 0.98 = 51020.408 kW here.
const SectionCase kSections[] = {
    // cp(500) = 1.2737625: 500 − 51020.408 / 1273.7625 = 459.945; cp at the
    // mean 479.97 is 1.2727354, 0.08 % off, so one pass settles it.
    {"sodium, one pass", 'N', 50000, 1000, 500, 0, 500, 459.94511679903803},
    {"sodium, inlet wanted", 'N', 50000, 1000, 0, 300, 339.751917113401, 300},
    // First pass: cp(700) gives 490.098 and misses by 2.4 %; the second takes
    // cp at the mean 595.049 and is kept.
    {"CO2, two passes", 'C', 50000, 200, 700, 0, 700, 484.87564921875605},
    {"CO2, inlet wanted", 'C', 50000, 200, 0, 300, 527.5673028725967, 300},
    {"potassium, two passes", 'K', 30000, 100, 600, 0, 600, 161.28297215929575},
    {"sodium-potassium", 'S', 30000, 100, 600, 0, 600, 290.19709247905945},
    {"sodium-potassium, inlet wanted", 'S', 30000, 100, 0, 300, 609.2844589422979, 300},
    // The constant heat capacities, 10000 / 0.98 = 10204.082 kW:
    // 600 − 10204.082 / (0.1473 · 500) = 600 − 138.548
    {"lead, cp at the known end", 'P', 10000, 500, 600, 0, 600, 461.4517089931696},
    // 400 + 10204.082 / (0.1465 · 500) = 400 + 139.305
    {"lead-bismuth", 'B', 10000, 500, 0, 400, 539.3048687051612, 400},
    // 700 − 10204.082 / (5.193 · 50) = 700 − 39.299
    {"helium", 'H', 10000, 50, 700, 0, 700, 660.7006291829268},
    {"zero load: the known end on both sides", 'N', 0, 1000, 450, 0, 450, 450},
};

TEST(SectionTemperature, HeatCapacityIteration) {
    for (const SectionCase& c : kSections) {
        SCOPED_TRACE(c.what);
        const Ends e = Section(c.code, c.Qsec, c.Gsec, c.TsecB, c.TsecE);
        // The tolerance is relative, 1e-11 of each expected end; the known end must come back as
        // given within it.
        EXPECT_NEAR(e.inlet, c.inlet, 1e-11 * std::fabs(c.inlet));
        EXPECT_NEAR(e.outlet, c.outlet, 1e-11 * std::fabs(c.outlet));
    }
}

TEST(SectionTemperature, CarbonDioxideKeepsTheSecondPassNotTheFirst) {
    const Ends e = Section('C', 50000, 200, 700, 0);
    EXPECT_NEAR(e.outlet, 484.876, 0.0005);
    EXPECT_GT(std::fabs(e.outlet - 490.098), 5);
}

// The same variables serve as the known ends and as the outputs, and the result must match the
// separate-variable sodium case of 459.945.
TEST(SectionTemperature, AKnownEndMayShareTheOutputVariable) {
    double inlet = 500;
    double outlet = 0;
    T_TN('N', 50000, 1000, inlet, outlet, 0, inlet, outlet);
    EXPECT_EQ(inlet, 500);
    EXPECT_NEAR(outlet, 459.94511679903803, 1e-9);
}

// With both ends nonzero nothing is written, for sodium, water and lead alike, even with a
// pressure given.
TEST(SectionTemperature, BothEndsKnownWritesNothing) {
    for (const CoolantCode code : {'N', 'W', 'P'}) {
        const Ends e = Section(code, 50000, 1000, 500, 400, 15);
        EXPECT_EQ(e.inlet, kNotWritten) << code;
        EXPECT_EQ(e.outlet, kNotWritten) << code;
    }
}

// Unknown codes, the lowercase 'n' among them, write neither end and raise nothing.
TEST(SectionTemperature, UnknownCodeWritesNothing) {
    for (const CoolantCode code : {'X', 'n'}) {
        EXPECT_EQ(Section(code, 50000, 1000, 500, 0).outlet, kNotWritten);
        EXPECT_EQ(Section(code, 50000, 1000, 0, 500).inlet, kNotWritten);
    }
}

// The known end, 250, is below lead's lower bound of 300, so the error is raised before either
// output is written.
TEST(SectionTemperature, KnownEndOutOfRangeStopsBeforeAnyOutput) {
    double inlet = kNotWritten;
    double outlet = kNotWritten;
    EXPECT_ERROR(
        CalculationError, T_TN('P', 10000, 500, 250, 0, 0, inlet, outlet),
        " Авост в CWPB. Аргумент вне диапазона допус-тимых (300-800 гр.Ц.) значений ,t= 250.000");
    EXPECT_EQ(inlet, kNotWritten);
    EXPECT_EQ(outlet, kNotWritten);
}

// A load of 0.98·0.1473·100·10 makes Qsec/0.98/(cp·Gsec) exactly 100 K, so the outlet is 210. The
// known end of 310 passes the check; the first mean is what fails it.
TEST(SectionTemperature, AMeanOutOfRangeStopsWithTheCorrelationsText) {
    // A 100 K drop from 310 °C puts the mean of lead at 260 °C.
    EXPECT_ERROR(
        CalculationError, Section('P', 0.98 * 0.1473 * 100 * 10, 10, 310, 0),
        " Авост в CWPB. Аргумент вне диапазона допус-тимых (300-800 гр.Ц.) значений ,t= 260.000");
}

// ---- sections that cannot be balanced ------------------------------------------

struct RefusalCase {
    // Every refusal runs with Qsec 50000 and pTN 15.
    const char* what;
    CoolantCode code;
    double Gsec, TsecB, TsecE;
    const char* message;
};

// A zero flow is refused even for water and the unknown 'X', so the flow is checked before the
// code decides whether anything is computed.
const RefusalCase kRefusals[] = {
    {"zero flow, outlet wanted", 'N', 0, 500, 0, "T_TN: coolant flow through the section is zero"},
    {"zero flow, inlet wanted", 'W', 0, 0, 300, "T_TN: coolant flow through the section is zero"},
    {"zero flow, unknown code", 'X', 0, 500, 0, "T_TN: coolant flow through the section is zero"},
    {"both ends zero", 'N', 1000, 0, 0,
     "T_TN: both coolant end temperatures of the section are zero, none is known"},
    {"both ends zero, water", 'W', 1000, 0, 0,
     "T_TN: both coolant end temperatures of the section are zero, none is known"},
};

TEST(SectionTemperatureRefusal, IsACalculationErrorNamingTheCause) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.what);
        double inlet = kNotWritten;
        double outlet = kNotWritten;
        EXPECT_ERROR(CalculationError,
                     T_TN(c.code, 50000, c.Gsec, c.TsecB, c.TsecE, 15, inlet, outlet), c.message);
        EXPECT_EQ(inlet, kNotWritten);
        EXPECT_EQ(outlet, kNotWritten);
    }
}

// The load's sign is flipped for the inlet case, so that both searches head far below -1000 °C.
// With Gsec 1, 980000 / 0.98 gives a load of 1e6 kW.
TEST(SectionTemperatureRefusal, AnIterationThatNeverSettlesHitsThePassLimit) {
    // Far below absolute zero the sodium-potassium quadratic drives cp into a
    // two-cycle between about 1.96 and 26000 that never closes to 1 %.
    for (const bool inletWanted : {false, true}) {
        SCOPED_TRACE(inletWanted);
        const double sign = inletWanted ? -1 : 1;
        EXPECT_ERROR(
            CalculationError,
            Section('S', sign * 980000, 1, inletWanted ? 0 : -1000, inletWanted ? -1000 : 0),
            "T_TN: the coolant heat capacity does not converge in 1000 passes");
    }
}

// Dividing 1e300 by a flow of 1e-300 overflows. The two cases cover both wanted ends, and both
// coolants have a constant cp.
TEST(SectionTemperatureRefusal, OverflowIsAnArithmeticFault) {
    EXPECT_ERROR(ArithmeticFault, Section('B', 1e300, 1e-300, 500, 0), kOverflow);
    EXPECT_ERROR(ArithmeticFault, Section('H', 1e300, 1e-300, 0, 500), kOverflow);
}

// ---- water, by enthalpies at the coolant pressure ------------------------------

// The load is the one that takes 10 kg/s from a verification state to the
// backward one at 3 MPa, 500 kJ/kg.
TEST(SectionTemperatureWater, TheWantedEndFromTheEnthalpyChange) {
    // Qsec is the enthalpy difference times 0.98 times the flow of 10 kg/s. Each kilogram
    // therefore ends at exactly kBackwardH, whose temperature at 3 MPa is the reference
    // kBackwardT, checked to 1e-5 K.
    const struct {
        const char* what;
        double Qsec, TsecB, TsecE;
        double inlet, outlet;
    } cases[] = {
        {"outlet from the drop", (test::kHotH - test::kBackwardH) * 0.98 * 10, test::kHotT, 0,
         test::kHotT, test::kBackwardT},
        {"inlet from the rise", (test::kBackwardH - test::kColdH) * 0.98 * 10, 0, test::kColdT,
         test::kBackwardT, test::kColdT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ends e = Section('W', c.Qsec, 10, c.TsecB, c.TsecE, test::kPressure);
        EXPECT_NEAR(e.inlet, c.inlet, 1e-5);
        EXPECT_NEAR(e.outlet, c.outlet, 1e-5);
        // The known end is copied as given.
        EXPECT_EQ(c.TsecB != 0 ? e.inlet : e.outlet, c.TsecB != 0 ? c.TsecB : c.TsecE);
    }
}

}  // namespace
}  // namespace orvanta
