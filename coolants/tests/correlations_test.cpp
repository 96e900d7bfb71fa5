#include "coolants/correlations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/errors.h"
#include "common/testing/test_support.h"

namespace orvanta {
namespace {

using Correlation = double (*)(PropertyCode, double);

double Helium(PropertyCode letter, double t) {
    double value = -1;
    SWHE(letter, t, value);
    return value;
}

struct Routine {
    const char* name;
    Correlation fn;
    const char* letters;  // the letters it serves
};

const Routine kRoutines[] = {
    {"CWPB", CWPB, "CLNPR"},    {"SWKL", SWKL, "CLMNPR"},   {"CWNA", CWNA, "CLMPR"},
    {"SWHE", Helium, "CLMNPR"}, {"SWCO2", SWCO2, "CLMNPR"},
};

// ---- values -----------------------------------------------------------------

struct ValueCase {
    const char* what;
    Correlation fn;
    PropertyCode letter;
    double t;
    double expected;
};

// Expected values evaluated from the correlations independently of this code.
// The range ends among them are accepted, not stopped.
const ValueCase kValues[] = {
    {"lead C is constant, lower range end", CWPB, 'C', 300, 0.1473},
    {"lead C is constant, upper range end", CWPB, 'C', 800, 0.1473},
    {"lead L below 550 is linear", CWPB, 'L', 549.999, 15.5649977},
    {"lead L at 550 is quadratic", CWPB, 'L', 550, 15.66475},
    {"lead N", CWPB, 'N', 400, 2.0992e-07},
    {"lead P", CWPB, 'P', 400, 0.021692},
    {"lead R", CWPB, 'R', 400, 10592.0},
    {"potassium C at the lower range end", SWKL, 'C', 100, 0.720943},
    {"potassium C below 500, first branch", SWKL, 'C', 499.999, 0.6790951606598599},
    {"potassium C at 500, second branch", SWKL, 'C', 500, 0.6789},
    {"potassium C at 1000, above the 800 its message names", SWKL, 'C', 1000, 0.5582},
    {"potassium C at 1100", SWKL, 'C', 1100, 0.523344},
    // 0.7103 + 2.65e-5 · 1200 − 1.786e-7 · 1200² = 0.7103 + 0.0318 − 0.257184
    {"potassium C at the upper range end", SWKL, 'C', 1200, 0.484916},
    {"potassium L", SWKL, 'L', 600, 35.38304},
    {"potassium M", SWKL, 'M', 600, 152.6704},
    {"potassium N", SWKL, 'N', 600, 2.185536e-07},
    {"potassium P", SWKL, 'P', 600, 0.003285792},
    {"potassium R", SWKL, 'R', 600, 651.9534},
    {"sodium C at the lower range end is a0", CWNA, 'C', 0, 1.401},
    {"sodium C", CWNA, 'C', 400, 1.2703936},
    // 1.401 + 0.04483·8 − 0.08493·8² + 0.0289603·8³ − 0.00388468·8⁴ + 0.00018552·8⁵
    {"sodium C at the upper range end", CWNA, 'C', 800, 1.31926368},
    {"sodium P is 1e4 x Prandtl", CWNA, 'P', 400, 52.246192},
    {"sodium R at 0 is a0", CWNA, 'R', 0, 949.57},
    {"sodium R", CWNA, 'R', 500, 829.4524},
    {"sodium L", CWNA, 'L', 500, 63.7235625},
    {"sodium M", CWNA, 'M', 800, 80.6960096},
    {"helium C is constant", Helium, 'C', -1e6, 5.193},
    {"helium C is constant", Helium, 'C', 2000, 5.193},
    {"helium R at 350, lower polynomial", Helium, 'R', 350, 0.0769925},
    {"helium R above 350, upper polynomial", Helium, 'R', 350.001, 0.07682939835737415},
    {"helium L", Helium, 'L', 500, 0.3024325},
    {"helium M", Helium, 'M', 500, 38.2185},
    {"helium N in 1e-5 m2/s", Helium, 'N', 350, 42.6235},
    {"helium P", Helium, 'P', 500, 0.65607875},
    {"CO2 C at the lower range end", SWCO2, 'C', 0, 0.814},
    {"CO2 C", SWCO2, 'C', 350, 1.0868550125},
    {"CO2 C", SWCO2, 'C', 700, 1.2153401},
    // (814 + 1.084 · 1000 − 0.00101 · 1000² + 4.007e-7 · 1000³) / 1000
    {"CO2 C at the upper range end", SWCO2, 'C', 1000, 1.2887},
    {"CO2 R", SWCO2, 'R', 500, 0.6977331429256723},
    {"CO2 M", SWCO2, 'M', 500, 34.0955},
    {"CO2 L", SWCO2, 'L', 500, 0.05486},
    {"CO2 N from M and R", SWCO2, 'N', 500, 4.8866103532123734e-05},
    {"CO2 P from R, M, L and C in J", SWCO2, 'P', 500, 0.7169548415284358},
};

TEST(CorrelationValues, MatchTheFormulas) {
    for (const ValueCase& c : kValues) {
        SCOPED_TRACE(std::string(c.what) + " " + c.letter + " t=" + std::to_string(c.t));
        EXPECT_NEAR(c.fn(c.letter, c.t), c.expected, 1e-12 * std::fabs(c.expected));
    }
}

TEST(CorrelationValues, LowerCaseLettersGiveTheUpperCaseValue) {
    for (const Routine& r : kRoutines) {
        for (const char* p = r.letters; *p; ++p) {
            SCOPED_TRACE(std::string(r.name) + " " + *p);
            const char lower = static_cast<char>(*p - 'A' + 'a');
            EXPECT_EQ(r.fn(lower, 500), r.fn(*p, 500));
        }
    }
}

// ---- range stops ----------------------------------------------------------------

struct StopCase {
    Correlation fn;
    PropertyCode letter;
    double t;
    const char* message;
};

const StopCase kStops[] = {
    {CWPB, 'C', 299.999,
     " Авост в CWPB. Аргумент вне диапазона допус-тимых (300-800 гр.Ц.) значений ,t= 299.999"},
    {CWPB, 'C', 800.001,
     " Авост в CWPB. Аргумент вне диапазона допус-тимых (300-800 гр.Ц.) значений ,t= 800.001"},
    {CWPB, 'M', 250,  // an unserved letter still meets the range first
     " Авост в CWPB. Аргумент вне диапазона допус-тимых (300-800 гр.Ц.) значений ,t= 250.000"},
    {SWKL, 'C', 99.999,
     " Авост в SWKL. Аргумент вне диапазона допус-тимых (100-800 гр.Ц.) значений ,t=  99.999"},
    {SWKL, 'R', 1200.001,
     " Авост в SWKL. Аргумент вне диапазона допус-тимых (100-800 гр.Ц.) значений ,t=1200.001"},
    {CWNA, 'C', -0.001, " Авост в CWNA. Аргумент вне диапазона допустимых значений ,t=  -0.001"},
    {CWNA, 'N', 12345.678,
     " Авост в CWNA. Аргумент вне диапазона допустимых значений ,t=12345.678"},
    {CWNA, 'X', -123456.5,
     " Авост в CWNA. Аргумент вне диапазона допустимых значений ,t=-123456.500"},
    {SWCO2, 'C', -0.001,
     " Авост в SWCO2. Аргумент вне диапазона допус-тимых (0-1000 гр.Ц.) значений ,t=  -0.001"},
    {SWCO2, 'p', 1000.001,
     " Авост в SWCO2. Аргумент вне диапазона допус-тимых (0-1000 гр.Ц.) значений ,t=1000.001"},
};

TEST(CorrelationRange, StopsWithTheRoutinesText) {
    for (const StopCase& c : kStops) {
        SCOPED_TRACE(c.message);
        EXPECT_ERROR(CalculationError, c.fn(c.letter, c.t), c.message);
    }
}

TEST(CorrelationRange, HeliumTakesAnyTemperature) {
    for (const char* p = "CLMNPR"; *p; ++p) {
        EXPECT_NO_THROW(Helium(*p, -200));
        EXPECT_NO_THROW(Helium(*p, 5000));
    }
}

// ---- letters not served -------------------------------------------------------

// The message quotes the letter as given.
TEST(CorrelationLetters, AnUnservedLetterIsACalculationError) {
    const struct {
        Correlation fn;
        PropertyCode letter;
        const char* message;
    } cases[] = {
        {CWPB, 'M', "CWPB: no correlation for property letter 'M'"},
        {CWPB, 'm', "CWPB: no correlation for property letter 'm'"},
        {CWNA, 'N', "CWNA: no correlation for property letter 'N'"},
        {SWKL, 'X', "SWKL: no correlation for property letter 'X'"},
        {SWCO2, 'Z', "SWCO2: no correlation for property letter 'Z'"},
        // what() is a C string: it ends at the NUL letter.
        {CWPB, '\0', "CWPB: no correlation for property letter '"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_ERROR(CalculationError, c.fn(c.letter, 500), c.message);
    }
}

TEST(CorrelationLetters, HeliumLeavesTheOutputForAnUnservedLetter) {
    for (const char letter : {'X', 'z', 'K', '\0'}) {
        double value = 7.5;
        SWHE(letter, 400, value);
        EXPECT_EQ(value, 7.5) << letter;
    }
}

TEST(CorrelationLetters, HeliumRoutesEachLetterToItsRoutine) {
    void (*const routines[])(double, double&) = {RHE_T, CHE_T, LHE_T, MHE_T, NHE_T, PHE_T};
    const char* letters = "RCLMNP";
    for (int i = 0; i < 6; ++i) {
        double direct = 0;
        routines[i](420, direct);
        EXPECT_EQ(Helium(letters[i], 420), direct) << letters[i];
    }
}

// ---- no infinity leaves --------------------------------------------------------

// A power that overflows is the fault, even where two infinite terms of
// opposite sign would have made the sum a NaN.
TEST(CorrelationFaults, HeliumOverflowIsAnOverflowFault) {
    const struct {
        const char* letters;
        double t;
    } cases[] = {{"RLMNP", 1e200}, {"RLMNP", -1e200}, {"RP", 1e155}};
    for (const auto& c : cases) {
        for (const char* p = c.letters; *p; ++p) {
            SCOPED_TRACE(std::string(1, *p) + " t=" + std::to_string(c.t));
            double value = 1;
            EXPECT_ERROR(ArithmeticFault, SWHE(*p, c.t, value), "Floating point overflow");
            EXPECT_EQ(value, 1);
        }
    }
}

}  // namespace
}  // namespace orvanta
