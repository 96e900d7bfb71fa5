// Goal seek's own bracket: about the present value, drawn in where the case
// stops, widened by a scan; roots anchored on IF97's tables and closed forms.
#include "case/solve_bracket.h"

#include <gtest/gtest.h>

#include "case/case_file.h"
#include "case/case_outcome.h"
#include "case/scan_ranges.h"
#include "case/solve.h"
#include "case/testing/case_with.h"
#include "water/water.h"

namespace orvanta {
namespace {

using test::CaseWith;

// IAPWS-IF97, table 35: the saturation pressure at 500 K.
constexpr double kSaturationPressureAt500K = 2.63889776;  // MPa
constexpr double kKelvin = 273.15;

bool CalculatesAt(SgCase c, CaseInput input, double x) {
    c.*InputFieldOf(input).real = x;
    return !EvaluateBalance(c).failure;
}

double Solved(const SgCase& start, CaseInput vary, const SolveBracket& b, CaseResult target,
              double value) {
    return Solve(start, {vary, b.lo, b.hi, target, value}).x;
}

TEST(SolveBracket, IsAFifthEitherSideWhereTheCaseCalculatesThere) {
    // Qpg = D times the rise from feedwater to live steam: 110 kg/s lies inside 80 … 120.
    const SgCase start = CaseWith({});
    const double rise = H_PT(14, 490) - H_PT(14, 210);
    const SolveBracket b = FindSolveBracket(start, CaseInput::D, CaseResult::Qpg, 110 * rise);
    EXPECT_EQ(b.lo, 80);
    EXPECT_EQ(b.hi, 120);
    EXPECT_TRUE(b.bracketed);
    ASSERT_EQ(b.tried.size(), 2u);
    EXPECT_EQ(b.tried[0], "D 80 … 120 kg/s: the present 100 ± 20 %");
    EXPECT_NEAR(Solved(start, CaseInput::D, b, CaseResult::Qpg, 110 * rise), 110, 1e-9);
}

// The start case's coolant enters at 525 °C; at 420 °C it would be colder
// than the live steam (490 °C) and the case stops, so the low end is drawn in
// to the last point that calculates, between the live steam and 525 °C.
TEST(SolveBracket, IsDrawnInToWhereTheCaseCalculates) {
    const SgCase start = CaseWith({});
    ASSERT_FALSE(CalculatesAt(start, CaseInput::TtnB, 420));
    const SolveBracket b = PresentBracket(start, CaseInput::TtnB);
    EXPECT_GE(b.lo, 490);
    EXPECT_LT(b.lo, 525);
    EXPECT_EQ(b.hi, 630);
    EXPECT_TRUE(CalculatesAt(start, CaseInput::TtnB, b.lo));
    EXPECT_FALSE(CalculatesAt(start, CaseInput::TtnB, b.lo - 1e-6));
    ASSERT_EQ(b.tried.size(), 2u);
    EXPECT_EQ(b.tried[0], "TtnB 420 … 630 °C: the present 525 ± 20 %");
    EXPECT_EQ(b.tried[1].rfind("drawn in to TtnB 49", 0), 0u) << b.tried[1];
    EXPECT_NE(b.tried[1].find("… 630 °C, where the case calculates"), std::string::npos);
}

TEST(SolveBracket, IsWidenedByAScanWhenTheTargetLiesOutside) {
    struct Seek {
        const char* what;
        SgCase start;
        CaseInput vary;
        CaseResult target;
        double value, root;
    };
    const double rise = H_PT(14, 490) - H_PT(14, 210);
    const Seek seeks[] = {
        {"Ts = 500 K, at 2.6 MPa, far below 14 MPa ± 20 %", CaseWith({}), CaseInput::pRT,
         CaseResult::Ts, 500 - kKelvin, kSaturationPressureAt500K},
        {"Qpg = 300 MW, at D = 125 kg/s", CaseWith({}), CaseInput::D, CaseResult::Qpg, 300000,
         300000 / rise},
        {"natural circulation, Ts = 500 K", CaseWith({"EvaporatorKind=E", "SectionSet=1"}),
         CaseInput::pRT, CaseResult::Ts, 500 - kKelvin, kSaturationPressureAt500K},
    };
    for (const Seek& s : seeks) {
        SCOPED_TRACE(s.what);
        const SolveBracket b = FindSolveBracket(s.start, s.vary, s.target, s.value);
        EXPECT_TRUE(b.bracketed);
        EXPECT_LT(b.lo, s.root);
        EXPECT_GT(b.hi, s.root);
        // One step of the scan, never the whole span.
        const ScanRange range = *ScanRangeOf(s.vary);
        EXPECT_LE(b.hi - b.lo, (range.hi - range.lo) / (kBracketScanPoints - 1) * (1 + 1e-12));
        EXPECT_NEAR(Solved(s.start, s.vary, b, s.target, s.value), s.root, 1e-8 * s.root);
        ASSERT_FALSE(b.tried.empty());
        EXPECT_EQ(b.tried.back().rfind("scanned ", 0), 0u) << b.tried.back();
    }
}

// Above the critical point (373.946 °C) no pressure gives the saturation
// temperature: the present bracket stays, and the lines say what the result ran through.
TEST(SolveBracket, SaysSoWhenNoValueReachesTheTarget) {
    const SgCase start = CaseWith({});
    const SolveBracket b = FindSolveBracket(start, CaseInput::pRT, CaseResult::Ts, 400);
    EXPECT_FALSE(b.bracketed);
    EXPECT_DOUBLE_EQ(b.lo, 14 * 0.8);
    EXPECT_DOUBLE_EQ(b.hi, 14 * 1.2);
    ASSERT_EQ(b.tried.size(), 3u);
    EXPECT_NE(b.tried[1].find("not across the target 400 °C"), std::string::npos) << b.tried[1];
    EXPECT_EQ(b.tried[2].rfind("scanned pRT 0 … 100 MPa at 51 points: Ts runs from ", 0), 0u)
        << b.tried[2];
    EXPECT_NE(b.tried[2].find("never across the target"), std::string::npos);
}

TEST(SolveBracket, TakesOnlyARealInput) {
    EXPECT_THROW(PresentBracket(CaseWith({}), CaseInput::Kz), ArgumentError);
    // About zero, ±1: a blowdown of none.
    const SolveBracket b =
        PresentBracket(CaseWith({"EvaporatorKind=E", "SectionSet=1", "Apr=0"}), CaseInput::Apr);
    EXPECT_EQ(b.tried[0], "Apr -1 … 1 %: the present 0 ± 1");
}

}  // namespace
}  // namespace orvanta
