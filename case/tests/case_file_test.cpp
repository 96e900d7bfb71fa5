// Case files and settings: every scheme round trips exactly, every refusal
// names the key and the reason, and every reader takes the one number grammar.
#include "case/case_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "case/start_case.h"
#include "common/testing/scratch_folder.h"
#include "common/testing/test_support.h"

namespace orvanta {
namespace {

// Reads text over the start settings as a file named case.json: keys absent from the text keep
// their start values, and file messages begin with "case.json: ".
SgCase Read(const std::string& text) {
    CaseSettings settings = StartSettings();
    ApplyCaseText(text, "case.json", settings);
    return FinishCase(settings);
}

// Compares options and inputs only, since reading a file ignores its results. Each option is
// compared through whichever of its letter or integer member it has.
void ExpectSameOptionsAndInputs(const SgCase& a, const SgCase& b) {
    for (const OptionField& f : kOptionFields) {
        if (f.letter != nullptr) {
            EXPECT_EQ(a.*f.letter, b.*f.letter) << f.name;
        } else {
            EXPECT_EQ(a.*f.integer, b.*f.integer) << f.name;
        }
    }
    for (const InputField& f : kInputFields) {
        if (f.real != nullptr) {
            // Bit for bit, also for the sign of zero.
            EXPECT_EQ(std::signbit(a.*f.real), std::signbit(b.*f.real)) << f.name;
            // signbit alone misses a changed magnitude, and == alone treats -0.0 and 0.0 as equal;
            // together they pin the exact value.
            EXPECT_EQ(a.*f.real, b.*f.real) << f.name;
        } else {
            EXPECT_EQ(a.*f.integer, b.*f.integer) << f.name;
        }
    }
}

// One scheme: coolant letter, evaporator kind, SectionSet and the two placements.
struct Scheme {
    char coolant, kind;
    std::int32_t set, reheater, superheater;
};

TEST(CaseFile, EverySchemeRoundTripsToTheBit) {
    // Each of the eight coolant letters appears once, and among them are all three SectionSet
    // values, every reheater placement from 11 to 16 and both superheater placements.
    const Scheme schemes[] = {
        {'W', 'E', 1, 11, 1}, {'N', 'P', 2, 11, 1}, {'K', 'E', 2, 12, 11}, {'P', 'P', 4, 13, 1},
        {'H', 'P', 4, 14, 1}, {'C', 'P', 4, 15, 1}, {'B', 'P', 4, 16, 1},  {'S', 'E', 2, 11, 1},
    };
    for (const Scheme& s : schemes) {
        SgCase sg = StartCase();
        sg.CoolantCode = s.coolant;
        sg.EvaporatorKind = s.kind;
        sg.SectionSet = s.set;
        // The flags are derived from SectionSet because a file whose flags contradict SectionSet
        // is refused on reading.
        sg.SuperheaterFlag = FlagsOfSectionSet(s.set).SuperheaterFlag;
        sg.ReheaterFlag = FlagsOfSectionSet(s.set).ReheaterFlag;
        sg.ReheaterPlacement = s.reheater;
        sg.SuperheaterPlacement = s.superheater;
        // Values whose shortest texts are long, tiny, huge or a negative zero.
        sg.D = 0.1 + 0.2;
        sg.pRT = 1.0 / 3.0;
        // 5e-324 is the smallest positive subnormal double and Apr the largest finite one. Kz is
        // the int32 minimum, written as -2147483647 - 1 because 2147483648 does not fit an int.
        sg.TtnB = 5e-324;
        sg.TtnE = -0.0;
        sg.Apr = 1.7976931348623157e308;
        sg.Kz = -2147483647 - 1;
        SCOPED_TRACE(std::string(1, s.coolant) + " set " + std::to_string(s.set));
        // CaseJson writes the case, dump turns it into text and Read parses it again; each option
        // and input must come back unchanged.
        ExpectSameOptionsAndInputs(Read(CaseJson(sg).dump()), sg);
    }
}

TEST(CaseFile, WritesTheVersionEveryKeyAndTheResultsAfterACalculation) {
    SgCase sg = StartCase();
    sg.Qpg = 1234.5;
    // A null mask leaves the results out, so the file holds the version plus one key per option
    // and input.
    const nlohmann::ordered_json file = CaseJson(sg, nullptr);
    EXPECT_EQ(file.begin().key(), "FormatVersion");
    EXPECT_EQ(file["FormatVersion"], 1);
    EXPECT_EQ(file.size(), 1u + kCaseOptionCount + kCaseInputCount);
    EXPECT_FALSE(file.contains("results"));

    // The mask depends on the scheme alone: once-through with a superheater, so Tz is left out.
    const ResultsMask written = ResultsWritten(sg.EvaporatorKind, sg.SectionSet);
    const nlohmann::ordered_json withResults = CaseJson(sg, &written);
    EXPECT_EQ(withResults["results"]["Qpg"], 1234.5);
    EXPECT_FALSE(withResults["results"].contains("Tz"));  // once-through: no circulation water
    // The results are for the reader; reading the file back ignores them.
    ExpectSameOptionsAndInputs(Read(withResults.dump()), sg);
}

TEST(CaseFile, AMissingKeyKeepsTheStartValue) {
    // Only two keys are given; D and Ppp keep the start case's 100 and 0.4.
    const SgCase c = Read(R"({"CoolantCode": "W", "pTN": 15.7})");
    EXPECT_EQ(c.CoolantCode, 'W');
    EXPECT_EQ(c.pTN, 15.7);
    EXPECT_EQ(c.D, 100);
    EXPECT_EQ(c.Ppp, 0.4);
}

TEST(CaseFile, RefusesWhatTheCaseCannotTake) {
    struct Refused {
        const char* text;
        const char* message;
    };
    // Syntax errors give the line and column where parsing stopped, counted from 1, and what was
    // found there. Errors about values name the key path instead, as
    // "geometry.evaporator.lambda_wall" does.
    const Refused cases[] = {
        {"{",
         "case.json: not a JSON document: line 1, column 2: the text ends where a key in "
         "double quotes was expected"},
        {"{\"D\": 100,}",
         "case.json: not a JSON document: line 1, column 11: '}' where a key in double quotes "
         "was expected"},
        {"{\"D\" 100}",
         "case.json: not a JSON document: line 1, column 8: a number where ':' was expected"},
        {"{\"D\": [1,]}",
         "case.json: not a JSON document: line 1, column 10: ']' where a value was expected"},
        {"{\"D\": -x}",
         "case.json: not a JSON document: line 1, column 8: a number without the digits it "
         "needs ('-x')"},
        {"{\"D\": \"1\n\"}",
         "case.json: not a JSON document: line 1, column 9: a string with an unescaped control "
         "character ('\"1<U+000A>')"},
        // A number beyond the doubles is named by its key, as --set names it.
        {R"({"D": 1e400})", "case.json: D: 1e400 is beyond the range of a double"},
        {R"({"geometry": {"evaporator": {"d_out": 16, "lambda_wall": -1e999}}})",
         "case.json: geometry.evaporator.lambda_wall: -1e999 is beyond the range of a double"},
        {R"({"FormatVersion": 1, "Kz": [2e308]})",
         "case.json: Kz: 2e308 is beyond the range of a double"},
        {"1e400", "case.json: 1e400 is beyond the range of a double"},
        {"[1]", "case.json: the case must be a JSON object"},
        {R"({"Tpr": 1})", "case.json: unknown key \"Tpr\""},
        {R"({"D": "100"})", "case.json: D: expected a number"},
        {R"({"Kz": 6.5})", "case.json: Kz: expected an integer"},
        {R"({"Kz": 2147483648})", "case.json: Kz: 2147483648 is not a signed 32-bit integer"},
        {R"({"CoolantCode": "n"})",
         "case.json: CoolantCode: \"n\" is not one of the letters WNKPHCBS"},
        {R"({"CoolantCode": 78})", "case.json: CoolantCode: expected a one-letter string"},
        {R"({"SectionSet": 3})", "case.json: SectionSet: 3 is not 1, 2 or 4"},
        {R"({"ReheaterPlacement": 17})",
         "case.json: ReheaterPlacement: 17 is not 11, 12, 13, 14, 15 or 16"},
        {R"({"SuperheaterPlacement": 18446744073709551615})",
         "case.json: SuperheaterPlacement: is not 1 or 11"},
        {R"({"FormatVersion": 2})",
         "case.json: FormatVersion: 2 is not a version this program reads (1)"},
        {R"({"SectionSet": 4, "ReheaterFlag": "N"})",
         "ReheaterFlag: \"N\" contradicts SectionSet 4"},
        {R"({"SectionSet": 1, "SuperheaterFlag": "Y"})",
         "SuperheaterFlag: \"Y\" contradicts SectionSet 1"},
        {R"({"PropertySet": "Handbook"})",
         "case.json: PropertySet: \"Handbook\" is not \"specified\" or \"handbook\""},
        {R"({"PropertySet": 1})", "case.json: PropertySet: expected \"specified\" or \"handbook\""},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_ERROR(CaseError, Read(c.text), c.message);
    }
}

TEST(CaseFile, AFileThatCannotBeReadIsNamed) {
    CaseSettings settings = StartSettings();
    // The reason after "cannot be read:" is the system's text for the failed open.
    EXPECT_ERROR(CaseError, ApplyCaseFile("no/such/case.json", settings),
                 "no/such/case.json: cannot be read: No such file or directory");
}

std::string Nested(std::size_t depth) {
    // depth opening brackets, then depth closing ones: Nested(2) is "[[]]".
    return std::string(depth, '[') + std::string(depth, ']');
}

// Text that ends the parse early or would exhaust the stack is refused where
// it stands, and no message copies more of the file than a quoted piece.
TEST(CaseFile, RefusesANulTrailingTextAndDeepNesting) {
    using namespace std::string_literals;  // texts with a NUL inside
    // std::string fields, because several texts hold NUL bytes that a const char* would cut short.
    struct Refused {
        std::string text, message;
    };
    // The prefix shared by the messages refusing a FormatVersion other than the number 1.
    const std::string version = "case.json: FormatVersion: ";
    // Columns count bytes from 1: the NUL after the ten bytes of {"D": 100} is at column 11. The
    // case object is level 1, so Nested(63) makes 64 levels and is still parsed, then refused as a
    // version. Nested(64) makes 65 and is refused, and so is Nested(70000), before it can exhaust
    // the stack. Quoted pieces are cut after 60 characters, with "…" appended.
    const Refused cases[] = {
        {"{\"D\": 100}\0{\"D\": -5, junk"s,
         "case.json: not a JSON document: a NUL byte at line 1, column 11"},
        {"{\n  \"D\":\0 100}"s, "case.json: not a JSON document: a NUL byte at line 2, column 7"},
        // UTF-16LE, its byte order mark first, and UTF-32LE: NULs between the characters.
        {"\xFF\xFE{\0}\0"s, "case.json: not a JSON document: a NUL byte at line 1, column 4"},
        {"{\0\0\0}\0\0\0"s, "case.json: not a JSON document: a NUL byte at line 1, column 2"},
        {"{\"D\": 100} x",
         "case.json: not a JSON document: line 1, column 12: a word that is no JSON value "
         "('100} x') where the end of the text was expected"},
        {"{\"D\": caf\xE9}",
         "case.json: not a JSON document: line 1, column 7: a word that is no JSON value "
         "('\"D\": c')"},
        {"\xFF\xFE{}",
         "case.json: not a JSON document: line 1, column 1: a word that is no JSON value "
         "('\\xFF')"},
        // A number of many digits is cut where it is quoted.
        {"{\"D\": 1" + std::string(400, '0') + "}",
         "case.json: D: 1" + std::string(59, '0') + "… is beyond the range of a double"},
        // The case's object is the first level.
        {"{\"FormatVersion\": " + Nested(63) + "}",
         version + "an array is not a version this program reads (1)"},
        {"{\"FormatVersion\": " + Nested(64) + "}", "case.json: nested deeper than 64 levels"},
        {"{\"FormatVersion\": " + Nested(70000) + "}", "case.json: nested deeper than 64 levels"},
        {"{\"FormatVersion\": {\"a\": 1}}",
         version + "an object is not a version this program reads (1)"},
        {"{\"FormatVersion\": \"" + std::string(5123, 'v') + "\"}",
         version + "\"" + std::string(60, 'v') + "…\" is not a version this program reads (1)"},
        {"{\"FormatVersion\": 1.5}", version + "1.5 is not a version this program reads (1)"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_ERROR(CaseError, Read(c.text), c.message);
    }
    // A string of 10^6 characters the parser stops in: its token is cut.
    const std::string message = test::MessageOf<CaseError>(
        [&] { Read("{\"D\": \"" + std::string(1'000'000, 's') + "\n\"}"); });
    // rfind(text, 0) == 0 checks that the message begins with the text. Column 1000008 is the
    // newline after the seven bytes of {"D": " and the million s characters.
    EXPECT_EQ(
        message.rfind("case.json: not a JSON document: line 1, column 1000008: a string with an "
                      "unescaped control character ('\"" +
                          std::string(59, 's') + "…')",
                      0),
        0u)
        << message;
    // The bound shows the million-character token was not copied into the message.
    EXPECT_LT(message.size(), 400u);
}

class CaseFileOnDisk : public ::testing::Test {
protected:
    // Each test gets its own scratch folder; an empty path means none could be made, and the test
    // stops.
    void SetUp() override {
        folder_ = test::MakeScratchFolder("case-file");
        ASSERT_FALSE(folder_.empty());
    }
    // remove_all also removes the fifo and the sized files the tests leave.
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    // Sets the size without writing any bytes, so a 16 MiB file costs no writes.
    void Sized(const std::string& name, off_t size) const {
        const int fd = open(path(name).c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, size), 0);  // sparse: takes no room on the disk
        close(fd);
    }

    std::string folder_;
};

// None of these may block or read without end; each is refused at once.
TEST_F(CaseFileOnDisk, OnlyARegularFileOfAtMostSixteenMebibytesIsRead) {
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    // One byte over the limit, 16 × 2^20 + 1 = 16777217 bytes. sixteen.json below is exactly
    // 16777216 bytes and is read whole, so the limit is inclusive.
    Sized("large.json", (off_t{16} << 20) + 1);
    struct Refused {
        std::string file, reason;
    };
    const Refused cases[] = {
        {path("fifo"), "not a regular file"},  // no writer: a blocking open waits forever
        {"/dev/zero", "not a regular file"},
        {"/dev/null", "not a regular file"},
        {folder_, "Is a directory"},
        {path("large.json"), "larger than 16 MiB, the most a case file holds"},
    };
    for (const Refused& c : cases) {
        // Every refusal reads "FILE: cannot be read: REASON"; for the folder, the reason is the
        // system's text.
        EXPECT_ERROR(CaseError, ReadCaseFileText(c.file), c.file + ": cannot be read: " + c.reason);
    }
    Sized("sixteen.json", off_t{16} << 20);
    EXPECT_EQ(ReadCaseFileText(path("sixteen.json")).size(), std::size_t{16} << 20);
    // A file whose size says 0 is read to its end all the same.
    EXPECT_NE(ReadCaseFileText("/proc/self/status").find("Name:"), std::string::npos);
}

// --set takes the window's grammar: either decimal mark, blanks, the integer
// rules with hexadecimal after $.
TEST(ApplySetting, ReadsTheWindowsNumbers) {
    struct Set {
        const char* assignment;
        double SgCase::*real;
        double value;
    };
    // Either "," or "." is the decimal mark and surrounding blanks are trimmed. An exponent may
    // follow a comma mark, and the leading zero may be dropped, as in -,5.
    const Set reals[] = {
        {"D=1,5", &SgCase::D, 1.5},       {"D=1.5", &SgCase::D, 1.5},
        {"Ppp= 0,4 ", &SgCase::Ppp, 0.4}, {"TtnB=5,25e2", &SgCase::TtnB, 525},
        {"Apr=-,5", &SgCase::Apr, -0.5},
    };
    for (const Set& s : reals) {
        CaseSettings settings = StartSettings();
        ApplySetting(s.assignment, settings);
        EXPECT_EQ(settings.sg.*s.real, s.value) << s.assignment;
    }
    CaseSettings settings = StartSettings();
    // "$A" is hexadecimal for 10; a 0x prefix is accepted as well.
    ApplySetting("Kz=$A", settings);
    EXPECT_EQ(settings.sg.Kz, 10);
    ApplySetting("SectionSet=0x4", settings);
    EXPECT_EQ(settings.sg.SectionSet, 4);
    ApplySetting("EvaporatorKind=E", settings);
    EXPECT_EQ(settings.sg.EvaporatorKind, 'E');
}

// The handbook set is written and read back; the default set leaves the key
// out, so that such a file reads as it did before the option.
TEST(CaseFile, CarriesThePropertySet) {
    CaseSettings settings = StartSettings();
    // The option is set by name, as --set sets it; the file written from that case must carry
    // "handbook" and read back to the same set.
    ApplySetting("PropertySet=handbook", settings);
    const SgCase handbook = FinishCase(settings);
    EXPECT_EQ(handbook.PropertySet, PropertySet::Handbook);
    const nlohmann::ordered_json written = CaseJson(handbook, nullptr);
    EXPECT_EQ(written.value("PropertySet", ""), "handbook");
    EXPECT_EQ(Read(written.dump()).PropertySet, PropertySet::Handbook);
    // The default set writes no key at all, and an explicit "specified" is still accepted on
    // reading.
    EXPECT_FALSE(CaseJson(StartCase(), nullptr).contains("PropertySet"));
    EXPECT_EQ(Read(R"({"PropertySet": "specified"})").PropertySet, PropertySet::Specified);
}

TEST(ApplySetting, RefusesNamingTheKey) {
    struct Refused {
        const char* assignment;
        const char* message;
    };
    // These messages carry no file name. A number with both marks, such as 1.000,5, and an
    // exponent beyond a double are "not a number", and a decimal comma is not an integer.
    const Refused cases[] = {
        {"D", "--set D: expected FIELD=VALUE"},
        {"Tpr=1", "unknown key \"Tpr\""},
        {"D=1.000,5", "D: \"1.000,5\" is not a number"},
        {"D=1e999", "D: \"1e999\" is not a number"},
        {"Kz=6,0", "Kz: \"6,0\" is not an integer"},
        {"SectionSet=two", "SectionSet: \"two\" is not an integer"},
        {"SectionSet=3", "SectionSet: 3 is not 1, 2 or 4"},
        {"CoolantCode=NK", "CoolantCode: \"NK\" is not one of the letters WNKPHCBS"},
        {"PropertySet=", "PropertySet: \"\" is not \"specified\" or \"handbook\""},
    };
    for (const Refused& c : cases) {
        CaseSettings settings = StartSettings();
        // Each refusal starts from fresh settings, so changes left by one cannot affect the next.
        EXPECT_ERROR(CaseError, ApplySetting(c.assignment, settings), c.message);
    }
}

}  // namespace
}  // namespace orvanta
