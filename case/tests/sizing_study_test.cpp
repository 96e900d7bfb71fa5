// Studies and goal seek on the tube geometry and the sizing's numbers: each
// step and each answer checked against SizeCase called by hand, the CSV
// columns a sized study adds, and every request refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "case/case_sizing.h"
#include "case/solve.h"
#include "case/study.h"
#include "case/testing/case_with.h"

namespace orvanta {
namespace {

using test::CaseWith;

StudyInput Input(const char* name) {
    return *FindStudyInput(name);
}

StudyTarget Target(const char* name) {
    return *FindStudyTarget(name);
}

// SizeCase on the start case with one geometry key set.
Sizing SizedWith(const SgCase& sg, const char* key, double value) {
    SgCase at = sg;
    Geometry g = DefaultGeometry();
    Input(key).set(at, g, value);
    const CaseSizing z = SizeCase(at, g);
    EXPECT_FALSE(z.failure) << z.failure->message;
    return *z.sizing;
}

TEST(StudyNames, ReadBackEveryInputAndTargetTheCaseOffers) {
    const SgCase sg = CaseWith({"SectionSet=4"});
    for (const StudyInput& input : OfferedStudyInputs(sg, true))
        EXPECT_EQ(FindStudyInput(input.name())->name(), input.name());
    for (const SizingTarget& t : SizedTargets(sg)) {
        const std::string name = StudyTarget(t).name();
        EXPECT_EQ(FindStudyTarget(name)->name(), name);
        EXPECT_TRUE(Computes(sg, t)) << name;
    }
    // Totals, then five numbers of each of the four sections.
    EXPECT_EQ(SizedTargets(sg).size(), 2u + 4 * 5);
    EXPECT_EQ(StudyTarget(SizedTargets(sg)[0]).name(), "size.total.area");
    EXPECT_EQ(StudyTarget(SizedTargets(sg).back()).name(), "size.reheater.q_max");
    for (const char* unknown : {"geometry.evaporator.colour", "geometry.boiler.pitch", "Qx",
                                "size.total.length", "size.evaporator.tube_mass", "size.area"}) {
        EXPECT_FALSE(FindStudyInput(unknown)) << unknown;
        EXPECT_FALSE(FindStudyTarget(unknown)) << unknown;
    }
    EXPECT_TRUE(Input("geometry.economizer.tubes").wholeNumbers());
    EXPECT_FALSE(Input("geometry.economizer.pitch").wholeNumbers());
}

// A study over the evaporator's pitch is SizeCase at each pitch, to the bit;
// the pitch of 1 that the sizing refuses is a row with the balance's results
// and the refusal, kind first, in its error column.
TEST(SizingStudy, StepsAreTheSizingOfEachGeometry) {
    const SgCase sg = CaseWith({});
    const StudyInput pitch = Input("geometry.evaporator.pitch");
    const std::vector<double> values = {1, 1.3, 1.45, 1.6};
    const std::vector<StudyRow> rows = RunStudy(sg, pitch, values);
    ASSERT_EQ(rows.size(), values.size());
    EXPECT_FALSE(rows[0].failure);
    EXPECT_FALSE(rows[0].sizing);
    ASSERT_TRUE(rows[0].sizingFailure);
    EXPECT_STREQ(rows[0].sizingFailure->kind, "geometry");
    EXPECT_EQ(*StudyRowError(rows[0]),
              "geometry: geometry.evaporator.pitch = 1: the relative pitch s/d_o must lie in "
              "(1, 10]");
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_TRUE(rows[i].sizing) << values[i];
        const Sizing byHand = SizedWith(sg, "geometry.evaporator.pitch", values[i]);
        EXPECT_EQ(rows[i].sizing->totalArea, byHand.totalArea) << values[i];
        EXPECT_EQ(*StudyRowValue(rows[i], Target("size.evaporator.t_wall_max")),
                  byHand.sections[1].tWallMax);
        EXPECT_EQ(rows[i].result.Qpg, rows[0].result.Qpg);  // the balance knows no tubes
    }
    // The evaporator's surface changes with its pitch, the others' do not.
    EXPECT_NE(*StudyRowValue(rows[1], Target("size.evaporator.area")),
              *StudyRowValue(rows[3], Target("size.evaporator.area")));
    EXPECT_EQ(*StudyRowValue(rows[1], Target("size.economizer.area")),
              *StudyRowValue(rows[3], Target("size.economizer.area")));
}

TEST(SizingStudy, SizesWhenAGeometryKeyOrTheCasesGeometryOrTheAskingSaysSo) {
    const SgCase sg = CaseWith({});
    Geometry own = DefaultGeometry();
    own[SectionKind::Economizer].tubes = 700;
    EXPECT_FALSE(StudySizing(sg, Input("Tpw")));
    EXPECT_EQ(StudySizing(sg, Input("geometry.economizer.wall"))->sections[0].tubes, 900);
    EXPECT_EQ(StudySizing({sg, own}, Input("Tpw"))->sections[0].tubes, 700);
    EXPECT_EQ(StudySizing({sg, std::nullopt, true}, Input("Tpw"))->sections[0].tubes, 900);
    // The case's own tubes size a study of an input, step by step as SizeCase does.
    const StudyRow row = StudyStep({sg, own}, Input("Tpw"), 230);
    SgCase at = sg;
    at.Tpw = 230;
    EXPECT_EQ(row.sizing->totalArea, SizeCase(at, own).sizing->totalArea);
}

// The sweep's CSV of a sized study: the sizing numbers after the results, a
// stop of the sizing after them in the error column.
TEST(SizingStudy, WritesTheSizingColumnsAfterTheResults) {
    const SgCase sg = CaseWith({});
    const StudyInput pitch = Input("geometry.evaporator.pitch");
    const StudyColumns columns = StudyColumnsOf(sg, true);
    std::string header =
        "geometry.evaporator.pitch,Gtn,Gek,Gis,Gpe,Gpp,Qpg,Qek,Qis,Qpe,Qpp,TtnIsE,TtnPeE,dtEk,"
        "dtIs,dtPe,dtminIs,Ts,size.total.area,size.total.tube_mass";
    for (const char* section : {"economizer", "evaporator", "superheater"})
        for (const char* key : {"area", "length", "U_mean", "t_wall_max", "q_max"})
            header += std::string(",size.") + section + "." + key;
    EXPECT_EQ(StudyCsvHeader(pitch, columns), header + ",error\n");

    // The balance's 17 results there, the 17 sizing cells empty, the stop quoted.
    std::string text;
    AppendStudyCsvRow(text, StudyStep(sg, pitch, 1), columns);
    const std::string stop = std::string(17, ',') +
                             ",\"geometry: geometry.evaporator.pitch = 1: the relative pitch s/d_o "
                             "must lie in (1, 10]\"\n";
    ASSERT_TRUE(text.ends_with(stop)) << text;
    const std::string results = text.substr(0, text.size() - stop.size());
    EXPECT_EQ(std::count(results.begin(), results.end(), ','), 17);
    EXPECT_EQ(results.find(",,"), std::string::npos) << results;
    // A study that does not size writes the columns it always wrote.
    EXPECT_EQ(StudyCsvHeader(Input("Tpw"), StudyColumnsOf(sg, false)).find("size."),
              std::string::npos);
}

// Goal seek of the evaporator's pitch for a total surface: the answer re-sized
// gives the target, and a bisection by hand over SizeCase finds the same pitch.
TEST(SizingSolve, FindsTheGeometryKeyAHandBisectionFinds) {
    const SgCase sg = CaseWith({});
    const char* const key = "geometry.evaporator.pitch";
    const double lo = 1.3, hi = 1.7;
    const double areaLo = SizedWith(sg, key, lo).totalArea,
                 areaHi = SizedWith(sg, key, hi).totalArea;
    const double target = 0.5 * (areaLo + areaHi);
    const SolveResult s = Solve(sg, {Input(key), lo, hi, Target("size.total.area"), target});
    EXPECT_GE(s.x, lo);
    EXPECT_LE(s.x, hi);
    ASSERT_TRUE(s.sizing);
    EXPECT_NEAR(s.sizing->totalArea, target, 1e-6 * target);
    EXPECT_NEAR(SizedWith(sg, key, s.x).totalArea, target, 1e-6 * target);

    double a = lo, b = hi;
    const bool rising = areaHi > areaLo;
    for (int i = 0; i < 40; ++i) {
        const double mid = 0.5 * (a + b);
        ((SizedWith(sg, key, mid).totalArea < target) == rising ? a : b) = mid;
    }
    EXPECT_NEAR(s.x, 0.5 * (a + b), 1e-9);
}

// An input of the balance for a number of the sizing: the coolant outlet
// temperature that gives the evaporator a surface, checked by re-sizing.
TEST(SizingSolve, FindsAnInputForASizingNumber) {
    const SgCase sg = CaseWith({});
    const auto areaAt = [&](double TtnE) {
        SgCase at = sg;
        at.TtnE = TtnE;
        return SizeCase(at, DefaultGeometry()).sizing->totalArea;
    };
    const double target = 0.5 * (areaAt(300) + areaAt(330));
    const SolveResult s = Solve(sg, {CaseInput::TtnE, 300, 330, Target("size.total.area"), target});
    EXPECT_NEAR(areaAt(s.x), target, 1e-6 * target);
    EXPECT_EQ(s.solved.TtnE, s.x);
}

TEST(SizingSolve, StopsWithTheSizingsKindWhereTheSizingStops) {
    const SgCase sg = CaseWith({});
    try {
        Solve(sg, {Input("geometry.evaporator.pitch"), 1, 2, Target("size.total.area"), 100});
        ADD_FAILURE() << "solved";
    } catch (const SolveError& e) {
        EXPECT_STREQ(e.kind(), "geometry");
        EXPECT_EQ(std::string(e.what()).rfind("at geometry.evaporator.pitch = 1: ", 0), 0u)
            << e.what();
    }
}

// The messages name no option; what each is about says which argument.
TEST(SizingSolve, RefusesARequestItCannotRun) {
    using Of = ArgumentError::Of;
    const SgCase sg = CaseWith({});
    const struct {
        SolveRequest request;
        Of of;
        const char* message;
    } cases[] = {
        {{Input("geometry.evaporator.tubes"), 800, 1000, Target("size.total.area"), 1},
         Of::Vary,
         "the field is not a real input of the case"},
        {{Input("geometry.reheater.pitch"), 1.2, 1.8, Target("size.total.area"), 1},
         Of::Vary,
         "geometry.reheater.pitch: the case's scheme has no reheater"},
        {{CaseInput::TtnE, 300, 330, Target("size.reheater.area"), 1},
         Of::Target,
         "size.reheater.area is not computed by the case's scheme"},
        {{Input("geometry.evaporator.pitch"), 1.2, 1.8, CaseResult::Qpg, 1},
         Of::Target,
         "Qpg does not depend on geometry.evaporator.pitch"},
    };
    for (const auto& c : cases) {
        try {
            Solve(sg, c.request);
            ADD_FAILURE() << c.message << ": solved";
        } catch (const ArgumentError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
            EXPECT_EQ(e.of(), c.of) << c.message;
        }
    }
    EXPECT_THROW(CheckStudyInput(sg, Input("geometry.reheater.d_out")), ArgumentError);
    EXPECT_NO_THROW(CheckStudyInput(CaseWith({"SectionSet=4"}), Input("geometry.reheater.d_out")));
}

}  // namespace
}  // namespace orvanta
