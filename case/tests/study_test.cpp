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

TEST(SweepRange, RefusesWhatItCannotStep) {
    struct Refused {
        const char* text;
        const char* message;
    };
    const Refused cases[] = {
        {"D=1:2", "--vary D=1:2: expected FIELD=START:STOP:STEP"},
        {"Gtn=1:2:1", "--vary: \"Gtn\" is not a numeric input of the case"},
        {"CoolantCode=1:2:1", "--vary: \"CoolantCode\" is not a numeric input of the case"},
        {"D=x:2:1", "--vary: START \"x\" is not a number"},
        {"D=1:2:0", "--vary: STEP is zero"},
        {"D=10:0:1", "--vary: STEP does not lead from START to STOP"},
        {"D=0:1e8:1", "--vary: more than 10000000 steps"},
        {"Kz=1:3:0,5", "--vary: Kz takes whole numbers only"},
    };
    for (const Refused& c : cases) EXPECT_ERROR(CaseError, ParseSweepRange(c.text), c.message);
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
    const std::vector<StudyRow> rows =
        RunStudy(base, *FindInputField("D"), values, [](std::size_t done) { return done < 3; });
    EXPECT_EQ(rows.size(), 3u);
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
    EXPECT_EQ(CsvCell("say \"hi\", then"), "\"say \"\"hi\"\", then\"");
}

}  // namespace
}  // namespace orvanta
