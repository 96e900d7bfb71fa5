// Parameter studies: the steps of a range, rows with their failures, the
// study stopped from outside, and the sweep's CSV.
#include "case/study.h"

#include <gtest/gtest.h>

#include "case/case_file.h"
#include "case/testing/case_with.h"
#include "common/testing/test_support.h"

namespace orvanta {
namespace {

TEST(SweepRange, CountsTheStepsAndTakesAStopReachedWithinRounding) {
    struct Range {
        const char* text;
        double start, step;
        long long count;
    };
    const Range ranges[] = {
        {"D=10:400:13", 10, 13, 31},    // 10 + 30·13 = 400
        {"TtnB=0:0,3:0,1", 0, 0.1, 4},  // 3·0.1 is 0.30000000000000004
        {"pRT=24:0,5:-0,5", 24, -0.5, 48}, {"Kz=1:12:1", 1, 1, 12}, {"Apr=5:5:1", 5, 1, 1},
        {"Kz=$1:$C:$1", 1, 1, 12},  // an integer input takes the integer forms as its field does
        {"Kz=0x2:12:x2", 2, 2, 6},
    };
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.text);
        const SweepRange s = ParseSweepRange(r.text);
        EXPECT_EQ(s.start, r.start);
        EXPECT_EQ(s.step, r.step);
        EXPECT_EQ(s.count, r.count);
    }
}

// The messages name no option: each front end puts its own before them.
TEST(SweepRange, RefusesWhatItCannotStep) {
    struct Refused {
        const char* text;
        const char* message;
        bool opensWithArgument;
    };
    const Refused cases[] = {
        {"D=1:2", "D=1:2: expected FIELD=START:STOP:STEP", true},
        {"Gtn=1:2:1", "\"Gtn\" is not a numeric input of the case", false},
        {"CoolantCode=1:2:1", "\"CoolantCode\" is not a numeric input of the case", false},
        {"D=x:2:1", "START \"x\" is not a number", false},
        {"D=1:2:0", "STEP is zero", false},
        {"D=10:0:1", "STEP does not lead from START to STOP", false},
        {"D=0:1e8:1", "more than 10000000 steps", false},
        {"Kz=1:3:0,5", "Kz takes whole numbers only", false},
    };
    for (const Refused& c : cases) {
        try {
            ParseSweepRange(c.text);
            ADD_FAILURE() << c.text << " is taken";
        } catch (const ArgumentError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
            EXPECT_EQ(e.of(), ArgumentError::Of::Vary) << c.text;
            EXPECT_EQ(e.opensWithArgument(), c.opensWithArgument) << c.text;
        }
    }
}

TEST(Study, RowsCarryEachStepsCaseOrItsFailure) {
    const SgCase base = test::CaseWith({});
    const std::vector<StudyRow> rows = RunStudy(base, *FindInputField("TtnE"), {200, 320});
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(rows[0].failure.has_value());
    EXPECT_STREQ(rows[0].failure->kind, "calc");
    EXPECT_EQ(rows[0].result.TtnE, 200);
    EXPECT_FALSE(rows[1].failure.has_value());
    // 320 °C is the start case itself: the same case through another input.
    const StudyRow again = StudyStep(base, *FindInputField("D"), base.D);
    EXPECT_EQ(rows[1].result.Gtn, again.result.Gtn);
    EXPECT_GT(rows[1].result.Gtn, 0);
}

TEST(Study, StopsWhenAskedWithTheRowsSoFar) {
    const SgCase base = test::CaseWith({});
    const std::vector<double> values(1000, 100.0);
    const auto firstThree = [](std::size_t done) { return done < 3; };
    EXPECT_EQ(RunStudy(base, *FindInputField("D"), values, firstThree, 1).size(), 3u);
    // Shared out, the rows done in order when it is asked: at least as many,
    // and no more than the 64 steps the threads may run ahead.
    const std::vector<StudyRow> shared =
        RunStudy(base, *FindInputField("D"), values, firstThree, 4);
    EXPECT_GE(shared.size(), 3u);
    EXPECT_LE(shared.size(), 3u + 64u);
}

// The CSV of a study as one thread makes it in turn and shared out over many:
// steps that stop and steps that calculate, in the values' order, to the bit.
TEST(Study, SharedOutItGivesTheRowsOfARunInTurn) {
    const SgCase base = test::CaseWith({});
    const InputField& vary = *FindInputField("TtnE");
    std::vector<double> values;
    for (int i = 0; i < 400; ++i) values.push_back(150 + 0.5 * i);  // stops below 210 °C
    const ResultsMask written = ResultsWritten(base.EvaporatorKind, base.SectionSet);
    const auto csv = [&](const std::vector<StudyRow>& rows) {
        std::string text;
        for (const StudyRow& row : rows) AppendStudyCsvRow(text, row, written);
        return text;
    };
    const std::string inTurn = csv(RunStudy(base, vary, values, {}, 1));
    for (const unsigned threads : {2u, 3u, 8u}) {
        std::size_t asked = 0;
        const std::vector<StudyRow> rows = RunStudy(
            base, vary, values, [&](std::size_t done) { return asked = done, true; }, threads);
        ASSERT_EQ(rows.size(), values.size()) << threads;
        EXPECT_EQ(csv(rows), inTurn) << threads;
        EXPECT_LE(asked, values.size());
    }
}

TEST(Study, WritesTheSweepsCsv) {
    const SgCase base = test::CaseWith({});
    const ResultsMask written = ResultsWritten(base.EvaporatorKind, base.SectionSet);
    EXPECT_EQ(
        StudyCsvHeader(*FindInputField("TtnE"), written),
        "TtnE,Gtn,Gek,Gis,Gpe,Gpp,Qpg,Qek,Qis,Qpe,Qpp,TtnIsE,TtnPeE,dtEk,dtIs,dtPe,dtminIs,Ts,"
        "error\n");
    std::string text;
    AppendStudyCsvRow(text, StudyStep(base, *FindInputField("TtnE"), 200), written);
    EXPECT_EQ(text,
              "200,,,,,,,,,,,,,,,,,,\" Процедура T_NAP для расчета среднего темп.напора.\n"
              " Некорректное задание температур теплоносителей.  \"\n");
}

}  // namespace
}  // namespace orvanta
