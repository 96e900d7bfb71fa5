// The temperature–heat diagram against a second computation of the same
// definition: a dense even grid of the water temperature through H_PT, the
// coolant line written out again, and the balance's own results at the ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "balance/loads.h"
#include "case/case_file.h"
#include "case/case_outcome.h"
#include "case/start_case.h"
#include "case/testing/case_with.h"
#include "common/testing/test_support.h"
#include "water/water.h"

namespace orvanta {
namespace {

using test::ReadCaseWith;

// The balance's results for the case (the heads may stop; the loads and the
// profile are written before).
SgCase Balanced(const SgCase& c) {
    return EvaluateBalance(c).calculated;
}

// Searches the sections in order and returns the first of that kind; when none matches,
// ADD_FAILURE marks the test failed but lets it run on, and the first section is handed back only
// so that a reference exists.
const DiagramSection& SectionOf(const Diagram& d, SectionKind kind) {
    for (const DiagramSection& s : d.sections)
        if (s.kind == kind) return s;
    ADD_FAILURE() << "no " << SectionName(kind);
    return d.sections.front();
}

// The smallest gap of a section over 20001 even steps of its water
// temperature (or of q where the water boils), written from the definition.
double ReferenceGap(const SgCase& c, const DiagramSection& s) {
    // For a water coolant, the coolant line is straight in enthalpy at pressure pTN and is turned
    // back into temperature through T_PH; any other coolant is taken as straight in temperature.
    const bool water = c.CoolantCode == 'W';
    const double hcIn = water ? H_PT(c.pTN, s.coolantIn) : 0;
    const double hcOut = water ? H_PT(c.pTN, s.coolantOut) : 0;
    // q is measured from the end where the water enters and the coolant leaves, so share 0 gives
    // coolantOut and share 1 gives coolantIn; shares outside 0..1 are clamped to those ends. For
    // example, a non-water coolant from 525 to 320 at share 0.5 gives 320 + 0.5 × 205 = 422.5.
    const auto coolantAt = [&](double q) {
        const double share = q / s.load;
        if (share <= 0) return s.coolantOut;
        if (share >= 1) return s.coolantIn;
        return water ? T_PH(c.pTN, hcOut + share * (hcIn - hcOut))
                     : s.coolantOut + share * (s.coolantIn - s.coolantOut);
    };
    // p starts at the drum pressure pRT and is changed only for the reheater; qFrom is used only
    // by the reheater's boiling part.
    double p = c.pRT, tFrom = s.waterIn, tTo = s.waterOut, hIn = 0, hOut = 0, qFrom = 0;
    double best = 1e300;
    switch (s.kind) {
        // In the evaporator the water stays at its inlet temperature, so only the heat is swept,
        // in 20001 even steps from 0 to the load.
        case SectionKind::Evaporator: {
            for (int i = 0; i <= 20000; ++i) {
                const double q = s.load * i / 20000.0;
                best = std::min(best, coolantAt(q) - s.waterIn);
            }
            return best;
        }
        // The economizer ends at saturated water at p, so its outlet enthalpy is HSW_P rather than
        // H_PT at the outlet temperature.
        case SectionKind::Economizer:
            hIn = H_PT(p, tFrom);
            hOut = HSW_P(p);
            break;
        case SectionKind::Superheater:
            hIn = HSP_P(p);
            hOut = H_PT(p, tTo);
            break;
        // The reheater works at Ppp; its inlet enthalpy comes from the inlet quality XppB and
        // temperature TppB.
        case SectionKind::Reheater:
            p = c.Ppp;
            hIn = ReheaterInletEnthalpy(c.XppB, c.Ppp, c.TppB);
            hOut = ReheaterOutletEnthalpy(c.Ppp, c.TppE);
            if (c.XppB < 1) {  // boiling at Ts(Ppp) up to dry steam
                // qFrom is the heat spent before the steam becomes dry, in proportion to enthalpy.
                // For example, hIn 2600, HSP 2780 and hOut 3400 give qFrom = load × 180 / 800 =
                // 0.225 × load; over that part the water stays at Ts(Ppp).
                qFrom = s.load * (HSP_P(p) - hIn) / (hOut - hIn);
                for (int i = 0; i <= 20000; ++i) {
                    const double q = qFrom * i / 20000.0;
                    best = std::min(best, coolantAt(q) - TS_P(p));
                }
            }
            break;
    }
    // Every section except the evaporator is swept evenly in water temperature; each temperature
    // becomes an enthalpy, and the enthalpy's share of hOut − hIn places it on the heat axis. For
    // example, hIn 700, hOut 1400 and h 1050 give q = 0.5 × load.
    for (int i = 0; i <= 20000; ++i) {
        const double t = tFrom + (tTo - tFrom) * i / 20000.0;
        // These sections start on saturated steam, so their first sample takes HSP_P instead of
        // reading H_PT at the saturation temperature itself; for a wet reheater this also joins
        // the sweep to the boiling part at q = qFrom.
        const bool fromSaturation =
            s.kind == SectionKind::Superheater || (s.kind == SectionKind::Reheater && c.XppB <= 1);
        // The first and last samples use the end enthalpies themselves, so the sweep reaches its
        // end exactly at q = load and, except where it starts from saturation, begins exactly at q
        // = 0.
        const double h = i == 0       ? (fromSaturation ? HSP_P(p) : hIn)
                         : i == 20000 ? hOut
                                      : H_PT(p, t);
        best = std::min(best, coolantAt(s.load * (h - hIn) / (hOut - hIn)) - t);
    }
    return best;
}

// Each field is appended to its key in SchemeCase and read as a case setting: the coolant letter,
// the evaporator kind, the section set, then the reheater and the superheater placement.
struct Scheme {
    const char* coolant;
    const char* kind;
    const char* set;
    const char* reheater;
    const char* superheater;
};

// Every coolant, both evaporators, every set and placement.
const Scheme kSchemes[] = {
    {"N", "P", "2", "11", "1"}, {"K", "P", "1", "11", "1"},  {"P", "P", "4", "11", "1"},
    {"H", "P", "4", "12", "1"}, {"C", "P", "4", "13", "1"},  {"B", "P", "4", "14", "1"},
    {"S", "P", "4", "15", "1"}, {"N", "P", "4", "16", "1"},  {"W", "E", "1", "11", "1"},
    {"W", "E", "2", "11", "1"}, {"N", "E", "2", "11", "11"}, {"W", "P", "4", "13", "1"},
};

// Builds the case from the scheme's options and adds temperatures and pressures chosen by two
// flags: a water coolant at pTN 15.7 and 320→290 °C, other coolants at 15 and 525→320 °C; a
// natural evaporator or a water coolant uses the drum pressure 6.3.
SgCase SchemeCase(const Scheme& s) {
    const std::string coolant = std::string("CoolantCode=") + s.coolant;
    const std::string kind = std::string("EvaporatorKind=") + s.kind;
    const std::string set = std::string("SectionSet=") + s.set;
    const std::string reheater = std::string("ReheaterPlacement=") + s.reheater;
    const std::string superheater = std::string("SuperheaterPlacement=") + s.superheater;
    const bool water = std::string(s.coolant) == "W", natural = std::string(s.kind) == "E";
    return ReadCaseWith({coolant.c_str(), kind.c_str(), set.c_str(), reheater.c_str(),
                         superheater.c_str(), water ? "pTN=15.7" : "pTN=15",
                         water ? "TtnB=320" : "TtnB=525", water ? "TtnE=290" : "TtnE=320",
                         natural || water ? "pRT=6.3" : "pRT=14", natural ? "Tpar=300" : "Tpar=490",
                         water ? "Tpar=300" : "Kz=6", water ? "TppE=300" : "TppE=490"});
}

TEST(Diagram, AgreesWithASecondComputationOnEveryScheme) {
    for (const Scheme& scheme : kSchemes) {
        const SgCase c = SchemeCase(scheme);
        SCOPED_TRACE(std::string(scheme.coolant) + " " + scheme.kind + " set " + scheme.set +
                     " placement " + scheme.reheater + "/" + scheme.superheater);
        const SgCase r = Balanced(c);
        // 101 points are asked for; the loop below requires at least that many in every section.
        const CaseOutcome o = Evaluate(c, 101);
        ASSERT_TRUE(o.diagram);
        const Diagram& d = *o.diagram;
        // Set 1 has the economizer and the evaporator, set 2 adds the superheater, and the other
        // sets used here add the reheater as well.
        const int sections = c.SectionSet == 1 ? 2 : c.SectionSet == 2 ? 3 : 4;
        ASSERT_EQ(static_cast<int>(d.sections.size()), sections);

        // The ends the balance computed.
        const double ts = TS_P(c.pRT);
        const DiagramSection& ek = SectionOf(d, SectionKind::Economizer);
        const DiagramSection& is = SectionOf(d, SectionKind::Evaporator);
        // The comparisons are exact, so the diagram must carry the balance's own numbers, not a
        // recomputation of them.
        EXPECT_EQ(ek.load, r.Qek);
        EXPECT_EQ(is.load, r.Qis);
        EXPECT_EQ(ek.coolantFlow, r.Gek);
        EXPECT_EQ(is.coolantOut, r.TtnIsE);
        // With a natural evaporator ('E'), the economizer's water enters at the balance's Tz;
        // otherwise it enters at the feed temperature Tpw.
        EXPECT_EQ(ek.waterIn, c.EvaporatorKind == 'E' ? r.Tz : c.Tpw);
        EXPECT_EQ(ek.waterOut, ts);
        if (c.SectionSet != 1) {
            const DiagramSection& pe = SectionOf(d, SectionKind::Superheater);
            EXPECT_EQ(pe.load, r.Qpe);
            EXPECT_EQ(pe.coolantOut, r.TtnPeE);
            EXPECT_EQ(pe.waterOut, c.Tpar);
        }
        if (c.SectionSet == 4) {
            const DiagramSection& pp = SectionOf(d, SectionKind::Reheater);
            EXPECT_EQ(pp.load, r.Qpp);
            EXPECT_EQ(pp.coolantOut, r.TtnPPe);
            EXPECT_EQ(pp.waterOut, c.TppE);
        }

        double pinch = 1e300;
        for (const DiagramSection& s : d.sections) {
            SCOPED_TRACE(SectionName(s.kind));
            ASSERT_GE(s.points.size(), 101u);
            // Each section's line runs from the water inlet (q = 0, where the coolant leaves) to
            // the full load (where the coolant enters).
            EXPECT_EQ(s.points.front().q, 0.0);
            EXPECT_EQ(s.points.back().q, s.load);
            EXPECT_NEAR(s.points.front().tCoolant, s.coolantOut, 1e-9);
            EXPECT_NEAR(s.points.back().tCoolant, s.coolantIn, 1e-9);
            EXPECT_NEAR(s.points.front().tWater, s.waterIn, 1e-9);
            EXPECT_NEAR(s.points.back().tWater, s.waterOut, 1e-9);
            const double reference = ReferenceGap(c, s);
            ASSERT_TRUE(s.dtMin.has_value());
            EXPECT_NEAR(*s.dtMin, reference, 0.01);
            // A sampled minimum is itself a gap on the line, so the smallest gap the diagram finds
            // may lie below it but, within rounding, never above it.
            EXPECT_LE(*s.dtMin, reference + 1e-9);  // never above a sampled gap
            EXPECT_GE(s.dtMinAt, 0.0);
            EXPECT_LE(s.dtMinAt, 1.0);
            pinch = std::min(pinch, reference);
        }
        EXPECT_NEAR(d.pinch, pinch, 0.01);
        // A gap of exactly zero already counts as crossed.
        EXPECT_EQ(d.crossed, d.pinch <= 0);
    }
}

// CO2 heating water at 19 MPa from 165 °C: both economizer ends pass, but
// near saturation the water takes its heat at almost no rise in temperature,
// and two thirds along the economizer the coolant is about 12 °C colder.
TEST(Diagram, FindsTheCrossingInsideTheEconomizerThatTheEndsMiss) {
    const SgCase c = ReadCaseWith({"CoolantCode=C", "EvaporatorKind=P", "SectionSet=2", "D=60",
                                   "pRT=19", "Tpw=165", "Tpar=425", "TtnB=555", "TtnE=182"});
    const SgCase r = Balanced(c);
    // Both gaps the balance checks at the section ends are positive, so the end checks pass the
    // case; the crossing only shows inside the economizer.
    EXPECT_NEAR(r.dtEk, 7.8, 0.1);
    EXPECT_NEAR(r.dtminIs, 3.2, 0.1);
    const CaseOutcome o = Evaluate(c);
    EXPECT_FALSE(o.failure.has_value());
    ASSERT_TRUE(o.diagram);
    const DiagramSection& ek = SectionOf(*o.diagram, SectionKind::Economizer);
    ASSERT_TRUE(ek.dtMin.has_value());
    EXPECT_NEAR(*ek.dtMin, -12, 1.0);
    EXPECT_NEAR(ek.dtMinAt, 2.0 / 3.0, 0.05);
    EXPECT_NEAR(*ek.dtMin, ReferenceGap(c, ek), 0.01);
    EXPECT_TRUE(o.diagram->crossed);
    EXPECT_EQ(o.diagram->pinchSection, SectionKind::Economizer);
    const std::vector<std::string>& warnings = o.crossingWarnings;
    ASSERT_EQ(warnings.size(), 1u);
    // rfind from position 0 returning 0 tests the prefix only; the remainder of the warning
    // carries the gap's value.
    EXPECT_EQ(warnings[0].rfind("economizer: the coolant and water lines cross inside the section; "
                                "the coolant is ",
                                0),
              0u);
}

// The heads stop at a section end; the diagram is drawn and shows it.
TEST(Diagram, IsDrawnWhenTheHeadsStop) {
    // A coolant outlet at 200 °C makes the mean-temperature-difference routine stop the
    // calculation, yet the profile already exists and is drawn.
    const SgCase c = ReadCaseWith({"TtnE=200"});
    const CaseOutcome o = Evaluate(c);
    ASSERT_TRUE(o.failure.has_value());
    EXPECT_EQ(o.failure->message,
              " Процедура T_NAP для расчета среднего темп.напора.\n"
              " Некорректное задание температур теплоносителей.  ");
    ASSERT_TRUE(o.diagram);
    EXPECT_TRUE(o.diagram->crossed);
    EXPECT_TRUE(o.crossingWarnings.empty());  // the stop itself says it
}

TEST(Diagram, NoDiagramWhenTheBalanceStopsBeforeTheProfile) {
    const SgCase c = ReadCaseWith({"TtnE=525"});  // equal coolant ends: no coolant flow
    const CaseOutcome o = Evaluate(c);
    ASSERT_TRUE(o.failure);
    // The balance stops before the profile, so no diagram is made.
    EXPECT_STREQ(o.failure->kind, "arith");
    EXPECT_EQ(o.failure->message, "Floating point division by zero");
    EXPECT_FALSE(o.diagram);
}

TEST(Diagram, AZeroLoadSectionHasNoPointsAndTakesNoPartInThePinch) {
    // Dpp=0 gives the reheater zero load.
    const SgCase c = ReadCaseWith({"SectionSet=4", "Dpp=0"});
    const Diagram d = Evaluate(c).diagram.value();
    const DiagramSection& pp = SectionOf(d, SectionKind::Reheater);
    EXPECT_EQ(pp.load, 0.0);
    EXPECT_TRUE(pp.points.empty());
    EXPECT_FALSE(pp.dtMin.has_value());
    // A zero-load section is left out of the search for the pinch.
    EXPECT_NE(d.pinchSection, SectionKind::Reheater);
}

TEST(CoolantPath, PlacesEverySectionOnceInTheCoolantsOrder) {
    using K = SectionKind;
    // The arguments are the evaporator kind, the section set, the reheater placement and the
    // superheater placement; each stage holds groups of sections. With placement 14 the coolant
    // meets the superheater first, then a stage made of the reheater and of the evaporator
    // followed by the economizer.
    const std::vector<CoolantStage> placement14 = CoolantPath('P', 4, 14, 1);
    ASSERT_EQ(placement14.size(), 2u);
    EXPECT_EQ(placement14[0], (CoolantStage{{K::Superheater}}));
    EXPECT_EQ(placement14[1], (CoolantStage{{K::Reheater}, {K::Evaporator, K::Economizer}}));
    EXPECT_EQ(CoolantPath('P', 4, 15, 1).front(), (CoolantStage{{K::Reheater}}));
    // With a natural evaporator and set 2, superheater placement 11 gives one stage and placement
    // 1 gives three.
    EXPECT_EQ(CoolantPath('E', 2, 11, 11).size(), 1u);
    EXPECT_EQ(CoolantPath('E', 2, 11, 1).size(), 3u);
    EXPECT_EQ(CoolantPath('P', 1, 11, 1).size(), 2u);
}

}  // namespace
}  // namespace orvanta
