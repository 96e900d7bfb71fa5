#include "coolants/coolant_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/errors.h"
#include "common/testing/test_support.h"
#include "coolants/correlations.h"

namespace orvanta {
namespace {

double Helium(PropertyCode letter, double t) {
    double value = 0;
    SWHE(letter, t, value);
    return value;
}

double Cp(CoolantCode code, double t) {
    double cp = test::kNotWritten;
    CP_TN(code, t, cp);
    return cp;
}

// ---- the specified set: the routines' own values in SI units -----------------

// Each break the specified state tells is where its property changes formula:
// the lower formula just below it, the upper one from it on (hand values of the
// routines' printed polynomials).
TEST(SpecifiedState, TellsWhereAPropertyChangesFormula) {
    ASSERT_EQ(SpecifiedPropertyBreaks('P').size(), 1u);
    ASSERT_EQ(SpecifiedPropertyBreaks('K').size(), 1u);
    const double lead = SpecifiedPropertyBreaks('P')[0],
                 potassium = SpecifiedPropertyBreaks('K')[0];
    EXPECT_EQ(lead, 550);
    EXPECT_EQ(potassium, 500);
    const double below = std::nextafter(lead, 0.0);
    EXPECT_NEAR(State_TN('P', below, 0, PropertySet::Specified).lambda, 0.0023 * 550 + 14.3, 1e-9);
    EXPECT_NEAR(State_TN('P', lead, 0, PropertySet::Specified).lambda,
                29.5 - 0.05667 * 550 + 5.73e-5 * 550 * 550, 1e-9);
    EXPECT_NEAR(State_TN('K', std::nextafter(potassium, 0.0), 0, PropertySet::Specified).cp,
                0.7244 - 2.056e-5 * 500 - 1.401e-7 * 500 * 500, 1e-12);
    EXPECT_NEAR(State_TN('K', potassium, 0, PropertySet::Specified).cp,
                0.7103 + 2.65e-5 * 500 - 1.786e-7 * 500 * 500, 1e-12);
    for (CoolantCode code : {'N', 'B', 'S', 'H', 'C', 'W'})
        EXPECT_TRUE(SpecifiedPropertyBreaks(code).empty()) << code;
}

// Every property a routine serves is that routine's value, scaled to SI to
// the bit; only what it does not serve is derived.
TEST(SpecifiedState, TakesEachPropertyFromItsRoutine) {
    const CoolantState na = State_TN('N', 400, 0, PropertySet::Specified);
    EXPECT_EQ(na.rho, CWNA('R', 400));
    EXPECT_EQ(na.cp, CWNA('C', 400));
    EXPECT_EQ(na.lambda, CWNA('L', 400));
    EXPECT_EQ(na.mu, CWNA('M', 400) * 1e-6);
    EXPECT_EQ(na.Pr, CWNA('P', 400) * 1e-4);  // 52.246192 × 1e-4
    EXPECT_EQ(na.nu, na.mu / na.rho);

    const CoolantState k = State_TN('K', 600, 0, PropertySet::Specified);
    EXPECT_EQ(k.rho, SWKL('R', 600));
    EXPECT_EQ(k.cp, SWKL('C', 600));
    EXPECT_EQ(k.lambda, SWKL('L', 600));
    EXPECT_EQ(k.mu, SWKL('M', 600) * 1e-6);
    EXPECT_EQ(k.nu, SWKL('N', 600));
    EXPECT_EQ(k.Pr, SWKL('P', 600));

    const CoolantState pb = State_TN('P', 400, 0, PropertySet::Specified);
    EXPECT_EQ(pb.rho, CWPB('R', 400));
    EXPECT_EQ(pb.cp, CWPB('C', 400));
    EXPECT_EQ(pb.lambda, CWPB('L', 400));
    EXPECT_EQ(pb.nu, CWPB('N', 400));
    EXPECT_EQ(pb.mu, pb.nu * pb.rho);  // 2.0992e-7 · 10592
    EXPECT_EQ(pb.Pr, CWPB('P', 400));

    const CoolantState he = State_TN('H', 500, 7, PropertySet::Specified);
    EXPECT_EQ(he.cp, Helium('C', 500));
    EXPECT_EQ(he.lambda, Helium('L', 500));
    EXPECT_EQ(he.mu, Helium('M', 500) * 1e-6);
    EXPECT_EQ(he.Pr, Helium('P', 500));

    const CoolantState co2 = State_TN('C', 500, 5, PropertySet::Specified);
    EXPECT_EQ(co2.cp, SWCO2('C', 500));
    EXPECT_EQ(co2.lambda, SWCO2('L', 500));
    EXPECT_EQ(co2.mu, SWCO2('M', 500) * 1e-6);
    EXPECT_EQ(co2.Pr, SWCO2('P', 500));
}

// The heat capacity is CP_TN's for every coolant it knows, so the balance
// sees the same numbers.
TEST(SpecifiedState, HeatCapacityIsTheBalancesOwn) {
    const struct {
        CoolantCode code;
        double t, p;
    } cases[] = {{'N', 400, 0}, {'K', 600, 0}, {'P', 500, 0}, {'H', 500, 7},
                 {'C', 500, 5}, {'B', 400, 0}, {'S', 400, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(State_TN(c.code, c.t, c.p, PropertySet::Specified).cp, Cp(c.code, c.t)) << c.code;
}

// ρ = pTN·1e6/(R·T): helium at 7 MPa and 500 °C is 4.36 kg/m³, not the
// 0.062 of the low-pressure correlation.
TEST(SpecifiedState, GasDensityIsTheIdealGasAtTheCoolantPressure) {
    const CoolantState he = State_TN('H', 500, 7, PropertySet::Specified);
    EXPECT_NEAR(he.rho, 4.358899682081472, 1e-14);
    EXPECT_EQ(he.nu, he.mu / he.rho);
    const CoolantState co2 = State_TN('C', 400, 5, PropertySet::Specified);
    EXPECT_NEAR(co2.rho, 5e6 / (188.92 * 673.15), 1e-12);
    EXPECT_EQ(co2.nu, co2.mu / co2.rho);
}

TEST(SpecifiedState, AGasNeedsAPositivePressure) {
    EXPECT_ERROR(CalculationError, State_TN('H', 500, 0, PropertySet::Specified),
                 "the pressure of helium must be above 0 MPa for its density");
    EXPECT_ERROR(CalculationError, State_TN('C', 500, -1, PropertySet::Specified),
                 "the pressure of carbon dioxide must be above 0 MPa for its density");
}

// Lead–bismuth and sodium–potassium: ρ, μ, λ from their sources, Pr = μ·cp/λ.
TEST(SpecifiedState, AlloysTakeTheirSourcesAndCpTn) {
    const CoolantState b = State_TN('B', 326.85, 0, PropertySet::Specified);  // 600 K
    EXPECT_EQ(b.cp, 0.1465);
    EXPECT_NEAR(b.rho, 10289.2, 1e-9);
    EXPECT_NEAR(b.mu, 0.001736052003181349, 1e-15);
    EXPECT_NEAR(b.lambda, 12.1562, 1e-12);
    EXPECT_NEAR(b.Pr, 0.001736052003181349 * 146.5 / 12.1562, 1e-15);
    EXPECT_TRUE(b.warnings.empty());

    const CoolantState s = State_TN('S', 400, 0, PropertySet::Specified);
    EXPECT_EQ(s.cp, Cp('S', 400));
    EXPECT_NEAR(s.rho, 793.3743783049662, 1e-10);
    EXPECT_NEAR(s.lambda, 26.16, 1e-12);
    EXPECT_TRUE(s.warnings.empty());
}

// Outside a source's range the specified set warns and still computes.
TEST(SpecifiedState, AlloysWarnOutsideTheirSourcesRanges) {
    const CoolantState b = State_TN('B', 1000, 0, PropertySet::Specified);
    ASSERT_EQ(b.warnings.size(), 1u);
    EXPECT_EQ(b.warnings[0],
              "lead–bismuth thermal conductivity at 1000 °C (1273.15 K): outside 398–1100 K, "
              "the range of the OECD/NEA 2015 handbook on lead and lead–bismuth");
    EXPECT_EQ(b.cp, 0.1465);

    const CoolantState s = State_TN('S', 100, 0, PropertySet::Specified);
    ASSERT_EQ(s.warnings.size(), 3u);  // density, viscosity, conductivity
    EXPECT_EQ(s.warnings[0],
              "sodium–potassium density at 100 °C (373.15 K): outside 483.15–1383.15 K, the "
              "range of the Sodium-NaK Engineering Handbook (Foust 1972)");
    EXPECT_GT(s.rho, 0);
}

// ---- the handbook set ---------------------------------------------------------

TEST(HandbookState, TakesTheWholeStateFromTheSources) {
    const CoolantState pb = State_TN('P', 526.85, 0, PropertySet::Handbook);  // 800 K
    EXPECT_NEAR(pb.rho, 10417.4, 1e-9);
    EXPECT_NEAR(pb.cp, 0.14431635, 1e-15);
    EXPECT_NEAR(pb.lambda, 18.0, 1e-12);
    EXPECT_NEAR(pb.nu, pb.mu / pb.rho, 1e-22);
    EXPECT_NEAR(pb.Pr, pb.mu * 144.31635 / 18.0, 1e-14);

    const CoolantState na = State_TN('N', 300, 0, PropertySet::Handbook);
    EXPECT_NEAR(na.cp, 1.3094338430181318, 1e-14);  // 2 % above CWNA's 1.2834
    EXPECT_NEAR(na.rho, 880.5174051267047, 1e-10);

    const CoolantState k = State_TN('K', 148.85, 0, PropertySet::Handbook);  // 422 K
    EXPECT_NEAR(k.cp, 0.80, 1e-14);  // 10 % above SWKL's 0.718
    EXPECT_NEAR(k.nu, 4.608e-7, 1e-20);

    const CoolantState he = State_TN('H', 500, 7, PropertySet::Handbook);
    EXPECT_NEAR(he.rho, 4.312624819372611, 1e-13);
    EXPECT_EQ(he.cp, 5.195);
    EXPECT_NEAR(he.Pr, 3.8629917809574644e-05 * 5195 / 0.3042854203448415, 1e-13);
}

// CO2 has no handbook of its own; sodium–potassium keeps CP_TN's heat capacity.
TEST(HandbookState, CarbonDioxideAndTheNaKHeatCapacityAreAsSpecified) {
    const CoolantState a = State_TN('C', 500, 5, PropertySet::Handbook);
    const CoolantState b = State_TN('C', 500, 5, PropertySet::Specified);
    EXPECT_EQ(a.rho, b.rho);
    EXPECT_EQ(a.cp, b.cp);
    EXPECT_EQ(a.Pr, b.Pr);
    EXPECT_EQ(State_TN('S', 400, 0, PropertySet::Handbook).cp, Cp('S', 400));
}

// The range ends are accepted; a step beyond stops with the coolant, the
// property, the temperature, the range and the source.
TEST(HandbookState, RangeEndsHoldAndBeyondThemTheCalculationStops) {
    const struct {
        CoolantCode code;
        double t, p;
    } ends[] = {
        {'N', 97.85, 0},   {'N', 1226.85, 0},   // 371 K; 1500 K, the conductivity's end
        {'K', 148.85, 0},  {'K', 703.85, 0},    // 422 K and 977 K, the table's rows
        {'B', 126.85, 0},  {'B', 826.85, 0},    // 400 K and 1100 K, cp and λ
        {'P', 1026.85, 0},                      // 1300 K, the conductivity's end
        {'S', 210, 0},     {'S', 680, 0},       // density's start, conductivity's end
        {'H', 0, 0.1},     {'H', 1526.85, 10},  // 273.15–1800 K, 1–100 bar
    };
    for (const auto& c : ends) {
        SCOPED_TRACE(std::string(1, c.code) + " at " + std::to_string(c.t));
        EXPECT_NO_THROW(State_TN(c.code, c.t, c.p, PropertySet::Handbook));
    }
    const struct {
        CoolantCode code;
        double t, p;
        const char* message;
    } stops[] = {
        {'N', 97.8, 0,
         "sodium density at 97.8 °C (370.95 K): outside 371–2503.7 K, the range of Fink & "
         "Leibowitz 1995 (ANL/RE-95/2)"},
        {'N', 1227, 0,
         "sodium thermal conductivity at 1227 °C (1500.15 K): outside 371–1500 K, the range of "
         "Fink & Leibowitz 1995 (ANL/RE-95/2)"},
        {'K', 704, 0,
         "potassium density at 704 °C (977.15 K): outside 422–977 K, the range of the Liquid "
         "Metals Handbook 1952"},
        {'B', 125, 0,
         "lead–bismuth heat capacity at 125 °C (398.15 K): outside 400–1100 K, the range of the "
         "OECD/NEA 2015 handbook on lead and lead–bismuth"},
        {'P', 320, 0,
         "lead density at 320 °C (593.15 K): outside 600.6–2021 K, the range of the OECD/NEA "
         "2015 handbook on lead and lead–bismuth"},
        {'P', 1100, 0,
         "lead thermal conductivity at 1100 °C (1373.15 K): outside 600.6–1300 K, the range of "
         "the OECD/NEA 2015 handbook on lead and lead–bismuth"},
        {'S', 681, 0,
         "sodium–potassium thermal conductivity at 681 °C (954.15 K): outside 423.15–953.15 K, "
         "the range of the Sodium-NaK Engineering Handbook (Foust 1972)"},
        {'H', -1, 7,
         "helium properties at -1 °C (272.15 K): outside 273.15–1800 K, the range of Petersen "
         "1970 (Risø Report No. 224)"},
        {'H', 500, 10.5,
         "helium properties at 10.5 MPa: outside 0.1–10 MPa (1–100 bar), the range of "
         "Petersen 1970 (Risø Report No. 224)"},
        {'H', 500, 0.05,
         "helium properties at 0.05 MPa: outside 0.1–10 MPa (1–100 bar), the range of "
         "Petersen 1970 (Risø Report No. 224)"},
    };
    for (const auto& c : stops) {
        SCOPED_TRACE(c.message);
        EXPECT_ERROR(CalculationError, State_TN(c.code, c.t, c.p, PropertySet::Handbook),
                     c.message);
    }
}

// The specified routines' own range stops pass through in the specified set.
TEST(SpecifiedState, TheRoutinesRangeStopsPassThrough) {
    EXPECT_ERROR(CalculationError, State_TN('P', 299, 0, PropertySet::Specified),
                 " Авост в CWPB. Аргумент вне диапазона допус-тимых (300-800 гр.Ц.) значений ,t= "
                 "299.000");
}

TEST(CoolantStateCodes, ACodeThatIsNoCoolantIsRefused) {
    for (const char code : {'X', 'n', '\x01'})
        EXPECT_THROW(State_TN(code, 400, 1, PropertySet::Handbook), CalculationError) << code;
}

TEST(CoolantStateCodes, PressureMattersForWaterAndTheGasesOnly) {
    for (const char code : {'W', 'H', 'C'}) EXPECT_TRUE(StateNeedsPressure(code)) << code;
    for (const char code : {'N', 'K', 'P', 'B', 'S'})
        EXPECT_FALSE(StateNeedsPressure(code)) << code;
}

TEST(PropertySets, NamesReadBack) {
    for (const PropertySet set : {PropertySet::Specified, PropertySet::Handbook})
        EXPECT_EQ(PropertySetNamed(PropertySetName(set)), set);
    EXPECT_EQ(PropertySetNamed("Handbook"), std::nullopt);
    EXPECT_EQ(PropertySetNamed(""), std::nullopt);
}

// ---- the heat capacity of the balance in each set ----------------------------

// With the specified set CP_TN with a set is CP_TN itself, to the bit.
TEST(SetHeatCapacity, SpecifiedIsCpTnItself) {
    for (const char code : {'N', 'K', 'P', 'H', 'C', 'B', 'S'})
        for (const double t : {300.0, 333.3, 450.0, 612.5, 800.0}) {
            double a = test::kNotWritten, b = test::kNotWritten;
            CP_TN(code, t, a);
            CP_TN(code, t, PropertySet::Specified, b);
            EXPECT_EQ(a, b) << code << " " << t;
        }
}

TEST(SetHeatCapacity, HandbookTakesTheSourcesHeatCapacity) {
    const struct {
        CoolantCode code;
        double t, cp;
    } cases[] = {
        {'N', 300, 1.3094338430181318},      // Fink & Leibowitz at 573.15 K
        {'K', 148.85, 0.80},                 // the Liquid Metals Handbook's row at 422 K
        {'P', 526.85, 0.14431635},           // OECD/NEA at 800 K
        {'B', 326.85, 0.14439333333333335},  // OECD/NEA at 600 K
        {'H', 500, 5.195},                   // Petersen
        {'S', 400, Cp('S', 400)},            // no handbook value: CP_TN's
        {'C', 400, SWCO2('C', 400)},         // as specified
    };
    for (const auto& c : cases) {
        double cp = test::kNotWritten;
        CP_TN(c.code, c.t, PropertySet::Handbook, cp);
        EXPECT_NEAR(cp, c.cp, 1e-14) << c.code;
    }
    double cp = test::kNotWritten;
    CP_TN('W', 300, PropertySet::Handbook, cp);
    EXPECT_EQ(cp, test::kNotWritten);
}

TEST(SetHeatCapacity, HandbookStopsOutsideTheHeatCapacitysRange) {
    double cp = 0;
    EXPECT_ERROR(CalculationError, CP_TN('P', 1800, PropertySet::Handbook, cp),
                 "lead heat capacity at 1800 °C (2073.15 K): outside 600.6–2000 K, the range of "
                 "the OECD/NEA 2015 handbook on lead and lead–bismuth");
    EXPECT_ERROR(CalculationError, CP_TN('H', 1600, PropertySet::Handbook, cp),
                 "helium properties at 1600 °C (1873.15 K): outside 273.15–1800 K, the range of "
                 "Petersen 1970 (Risø Report No. 224)");
    // Only the heat capacity's own range counts: lead's conductivity ends at
    // 1300 K, its cp at 2000 K.
    EXPECT_NO_THROW(CP_TN('P', 1100, PropertySet::Handbook, cp));
}

// G_TN and T_TN with the handbook set: the balance's algorithm, the set's cp.
TEST(SetHeatCapacity, FlowAndSectionTemperatureTakeTheSetsHeatCapacity) {
    // Potassium between 500 and 300 °C: cp at the mean 673.15 K, interpolated
    // between the handbook's rows, 0.80 − 0.05 · 251.15 / 555.
    double Gtn = test::kNotWritten;
    G_TN('K', 0, 500, 300, 20000, 50000, 30000, 0, Gtn, PropertySet::Handbook);
    EXPECT_NEAR(Gtn * 0.7773738738738739 * 200, 100000 / 0.98, 1e-9);

    // Lead from 500 °C with 2000 kW at 500 kg/s: the first pass settles (cp at
    // the mean within 1 %), so the outlet is 500 − 2000 / (0.98 · cp(773.15 K) · 500).
    double inlet = test::kNotWritten, outlet = test::kNotWritten;
    T_TN('P', 2000, 500, 500, 0, 0, inlet, outlet, PropertySet::Handbook);
    EXPECT_EQ(inlet, 500);
    EXPECT_NEAR(outlet, 500 - 2000 / 0.98 / (0.14481773987668245 * 500), 1e-12);
}

}  // namespace
}  // namespace orvanta
