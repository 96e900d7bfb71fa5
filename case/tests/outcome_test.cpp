// One calculation as one value: the balance runs once, the sections carry
// what the balance gave each section, and a stop arrives with its hint and,
// after the profile, with the diagram.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "balance/balance.h"
#include "case/case_outcome.h"
#include "case/testing/case_with.h"
#include "water/water.h"

namespace orvanta {
namespace {

using test::CaseWith;

std::atomic<int> balanceRuns{0};

// Counts the balance's runs while it lives.
class CountedRuns {
public:
    CountedRuns() {
        balanceRuns = 0;
        SetBalanceRunHook([] { ++balanceRuns; });
    }
    ~CountedRuns() { SetBalanceRunHook(nullptr); }
    int count() const { return balanceRuns; }
};

const Section& SectionOf(const CaseOutcome& o, SectionKind kind) {
    for (const Section& s : o.sections)
        if (s.kind == kind) return s;
    ADD_FAILURE() << "no " << SectionName(kind);
    return o.sections.front();
}

TEST(Evaluate, RunsTheBalanceOnceWhateverItGives) {
    const struct {
        const char* what;
        std::initializer_list<const char*> settings;
    } cases[] = {
        {"results", {}},
        {"a stop in the heads", {"TtnE=200"}},
        {"a stop before the profile", {"TtnE=525"}},
        {"a stop in the reheater's loads", {"SectionSet=4", "TppE=100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SgCase start = CaseWith(c.settings);
        const CountedRuns runs;
        Evaluate(start);
        EXPECT_EQ(runs.count(), 1);
    }
}

// Once-through, E + Ev + PS + SS: each section's water flow is what its load
// and end enthalpies imply, which for a once-through generator is D, and Dpp
// through the reheater; the boundary temperatures chain along the path.
TEST(Evaluate, SectionsCarryTheBalanceOfEverySection) {
    const CaseOutcome o =
        Evaluate(CaseWith({"SectionSet=4", "ReheaterPlacement=16", "TtnB=560", "TppE=450"}));
    ASSERT_FALSE(o.failure) << o.failure->message;
    ASSERT_EQ(o.sections.size(), 4u);
    const SgCase& c = o.calculated;
    const struct {
        SectionKind kind;
        double flow, load, meanHead;
        double pressure;
    } expected[] = {
        {SectionKind::Economizer, 100, c.Qek, c.dtEk, 14},
        {SectionKind::Evaporator, 100, c.Qis, c.dtIs, 14},
        {SectionKind::Superheater, 100, c.Qpe, c.dtPe, 14},
        {SectionKind::Reheater, 80, c.Qpp, c.dtPp, 0.4},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(SectionName(e.kind));
        const Section& s = SectionOf(o, e.kind);
        EXPECT_EQ(s.load, e.load);
        EXPECT_NEAR(s.waterIn.flow, e.flow, 1e-9 * e.flow);
        EXPECT_EQ(s.waterOut.flow, s.waterIn.flow);
        EXPECT_EQ(s.waterIn.p, e.pressure);
        EXPECT_EQ(s.meanHead, e.meanHead);
        EXPECT_EQ(s.hotEndHead, s.coolantIn - s.waterOut.t);
        EXPECT_EQ(s.coldEndHead, s.coolantOut - s.waterIn.t);
    }
    // Water ends: the feedwater at Tpw, boiling at Ts(14 MPa), live steam at
    // Tpar, the reheater from TppB (XppB 2: superheated) to TppE.
    const double ts = TS_P(14);
    EXPECT_EQ(SectionOf(o, SectionKind::Economizer).waterIn.t, 210);
    EXPECT_EQ(SectionOf(o, SectionKind::Economizer).waterOut.h, HSW_P(14));
    EXPECT_EQ(SectionOf(o, SectionKind::Evaporator).waterIn.t, ts);
    EXPECT_EQ(SectionOf(o, SectionKind::Evaporator).waterOut.h, HSP_P(14));
    EXPECT_EQ(SectionOf(o, SectionKind::Superheater).waterOut.t, 490);
    EXPECT_EQ(SectionOf(o, SectionKind::Reheater).waterIn.t, 260);
    EXPECT_EQ(SectionOf(o, SectionKind::Reheater).waterOut.t, 450);
    // Placement 16, "ПЕ -> ПП -> И -> Э", worked up from TtnE: the coolant
    // leaves the economizer at TtnE and comes back to about TtnB at the
    // superheater, within the coolant-side iteration.
    EXPECT_NEAR(SectionOf(o, SectionKind::Superheater).coolantIn, 560, 1);
    EXPECT_EQ(SectionOf(o, SectionKind::Reheater).coolantIn,
              SectionOf(o, SectionKind::Superheater).coolantOut);
    EXPECT_EQ(SectionOf(o, SectionKind::Evaporator).coolantIn,
              SectionOf(o, SectionKind::Reheater).coolantOut);
    EXPECT_EQ(SectionOf(o, SectionKind::Economizer).coolantIn,
              SectionOf(o, SectionKind::Evaporator).coolantOut);
    EXPECT_EQ(SectionOf(o, SectionKind::Economizer).coolantOut, 320);
}

// Natural circulation: Kz·D circulates through the evaporator; the economizer
// heats the circulation water, mixed at Tz from one part of feedwater and
// Kz − 1 of saturated water, so its load D(1 + Apr/100)(h' − h_pw) implies
// Kz·D(1 + Apr/100): here within what the round trip through T_PH and H_PT
// keeps of the enthalpy (IF97's backward T(p,h) is consistent to 25 mK, about
// 0.1 kJ/kg of the 49 kJ/kg rise).
TEST(Evaluate, TheNaturalCirculationEvaporatorCarriesKzTimesD) {
    // Water at 15.7 MPa, 320 -> 290 °C, boiling water at 6.3 MPa.
    const CaseOutcome o =
        Evaluate(CaseWith({"EvaporatorKind=E", "SectionSet=1", "CoolantCode=W", "pTN=15.7",
                           "TtnB=320", "TtnE=290", "pRT=6.3", "Tpw=220", "Kz=6", "Apr=2"}));
    ASSERT_FALSE(o.failure) << o.failure->message;
    ASSERT_EQ(o.sections.size(), 2u);
    EXPECT_EQ(SectionOf(o, SectionKind::Evaporator).waterIn.flow, 600);
    EXPECT_NEAR(SectionOf(o, SectionKind::Economizer).waterIn.flow, 612, 612 * 0.005);
    EXPECT_EQ(SectionOf(o, SectionKind::Economizer).waterIn.t, o.calculated.Tz);
    // The mixture leaves with a dryness of 1/Kz.
    const Section& is = SectionOf(o, SectionKind::Evaporator);
    EXPECT_NEAR((is.waterOut.h - HSW_P(6.3)) / (HSP_P(6.3) - HSW_P(6.3)), 1.0 / 6, 1e-12);
}

TEST(Evaluate, AStopInTheHeadsKeepsTheSectionsAndTheDiagram) {
    const CaseOutcome o = Evaluate(CaseWith({"TtnE=200"}));
    ASSERT_TRUE(o.failure);
    EXPECT_EQ(o.failure->message,
              " Процедура T_NAP для расчета среднего темп.напора.\n"
              " Некорректное задание температур теплоносителей.  ");
    ASSERT_EQ(o.sections.size(), 3u);
    EXPECT_FALSE(o.sections[0].meanHead);
    ASSERT_TRUE(o.diagram);
    EXPECT_TRUE(o.diagram->crossed);
    EXPECT_TRUE(o.crossingWarnings.empty());  // the stop says it
    // The economizer's coolant leaves at 200 °C, below the 210 °C feedwater.
    ASSERT_TRUE(o.hint);
    EXPECT_EQ(o.hint->rfind("economizer: coolant ", 0), 0u) << *o.hint;
}

TEST(Evaluate, AStopBeforeTheProfileLeavesNoSections) {
    const CaseOutcome o = Evaluate(CaseWith({"TtnE=525"}));  // equal ends carry no heat
    ASSERT_TRUE(o.failure);
    EXPECT_STREQ(o.failure->kind, "arith");
    EXPECT_TRUE(o.sections.empty());
    EXPECT_FALSE(o.diagram);
    EXPECT_EQ(o.hint,
              "look at T'1, С = 525; T''1, С = 525: equal coolant temperatures carry no heat");
}

TEST(Evaluate, WarningsListTheInputsThenTheCrossings) {
    // CO2 heating water at 19 MPa from 165 °C: the lines cross inside the economizer.
    const CaseOutcome o = Evaluate(CaseWith({
        "CoolantCode=C",
        "SectionSet=2",
        "D=60",
        "pRT=19",
        "Tpw=165",
        "Tpar=425",
        "TtnB=555",
        "TtnE=182",
    }));
    ASSERT_FALSE(o.failure) << o.failure->message;
    ASSERT_EQ(o.crossingWarnings.size(), 1u);
    const std::vector<std::string> warnings = OutcomeWarnings(o);
    ASSERT_EQ(warnings.size(), o.inputWarnings.size() + 1);
    EXPECT_EQ(warnings.back(), o.crossingWarnings.front());
}

// Fink & Leibowitz (ANL/RE-95/2, 1995), liquid sodium: cp, kJ/(kg·K), T in K.
double SodiumHeatCapacity(double T) {
    return 1.6582 - 8.4790e-4 * T + 4.4541e-7 * T * T - 2992.6 / (T * T);
}

// With the handbook set the coolant flow carries the loads at the handbook's
// heat capacity at the mean coolant temperature; CO2 is the same in both sets.
TEST(Evaluate, TheHandbookSetGivesTheBalanceItsHeatCapacity) {
    const CaseOutcome o = Evaluate(CaseWith({"PropertySet=handbook"}));
    ASSERT_FALSE(o.failure) << o.failure->message;
    const SgCase& c = o.calculated;
    ASSERT_EQ(c.CoolantCode, 'N');
    const double cp = SodiumHeatCapacity((c.TtnB + c.TtnE) / 2 + 273.15);
    const double loads = c.Qek + c.Qis + c.Qpe + c.Qpp;
    EXPECT_NEAR(c.Gtn, loads / (0.98 * cp * (c.TtnB - c.TtnE)), 1e-12 * c.Gtn);
    EXPECT_NE(c.Gtn, Evaluate(CaseWith({})).calculated.Gtn);

    const SgCase co2 = Evaluate(CaseWith({"CoolantCode=C", "PropertySet=handbook"})).calculated;
    const SgCase co2Specified = Evaluate(CaseWith({"CoolantCode=C"})).calculated;
    EXPECT_EQ(co2.Gtn, co2Specified.Gtn);
    EXPECT_EQ(co2.TtnPeE, co2Specified.TtnPeE);
}

}  // namespace
}  // namespace orvanta
