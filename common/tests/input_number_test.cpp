#include "common/input_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/errors.h"
#include "common/testing/test_support.h"

namespace orvanta {
namespace {

struct Valid {
    const char* text;
    const char* separator;
    double value;
};

// Both marks read the same under either system separator; only the first
// mark is replaced.
const Valid kValid[] = {
    {"0,4", ",", 0.4},    {"0.4", ",", 0.4},         {"0,4", ".", 0.4},    {"0.4", ".", 0.4},
    {"100", ",", 100.0},  {"  -12,5  ", ".", -12.5}, {"+7", ".", 7.0},     {"-.5", ".", -0.5},
    {"5.", ",", 5.0},     {",5", ".", 0.5},          {"-5,", ".", -5.0},   {"1,5E3", ".", 1500.0},
    {"0.", ",", 0.0},     {".0e2", ".", 0.0},        {"2e-3", ",", 0.002}, {"2.5e+2", ",", 250.0},
    {"1e-400", ".", 0.0}, {"0.1", "\xD9\xAB", 0.1},  // an Arabic decimal separator, two bytes
};

TEST(ParseInputNumber, ReadsEitherMarkUnderEitherSeparator) {
    for (const Valid& c : kValid) {
        SCOPED_TRACE(std::string(c.text) + " with separator " + c.separator);
        EXPECT_EQ(ParseInputNumber(c.text, c.separator), c.value);
    }
}

TEST(ParseInputNumber, KeepsEveryDigitOfALongText) {
    EXPECT_EQ(ParseInputNumber("3.141592653589793238", ","), 3.141592653589793);
    EXPECT_EQ(ParseInputNumber("1.7976931348623157e308", "."), 1.7976931348623157e308);
}

struct Invalid {
    const char* text;
    const char* separator;
    const char* message;
};

// The message quotes the text after the first mark was replaced.
const Invalid kInvalid[] = {
    {"", ",", "'' is not a valid floating point value"},
    {"   ", ",", "'   ' is not a valid floating point value"},
    {"-", ".", "'-' is not a valid floating point value"},
    // A mark needs a digit beside it.
    {",", ".", "'.' is not a valid floating point value"},
    {".", ",", "',' is not a valid floating point value"},
    {"-.", ".", "'-.' is not a valid floating point value"},
    {"+,", ",", "'+,' is not a valid floating point value"},
    {".e5", ".", "'.e5' is not a valid floating point value"},
    {"1.000,5", ",", "'1,000,5' is not a valid floating point value"},
    {"1.000,5", ".", "'1.000,5' is not a valid floating point value"},
    {"0.4x", ",", "'0,4x' is not a valid floating point value"},
    {"1e", ".", "'1e' is not a valid floating point value"},
    {"e5", ".", "'e5' is not a valid floating point value"},
    {"1 2", ".", "'1 2' is not a valid floating point value"},
    {"+-1", ".", "'+-1' is not a valid floating point value"},
    {"1e400", ".", "'1e400' is not a valid floating point value"},
    {"\t1", ".", "'\\t1' is not a valid floating point value"},
    {"1\n", ".", "'1\\n' is not a valid floating point value"},
    {"inf", ".", "'inf' is not a valid floating point value"},
};

TEST(ParseInputNumber, RefusesWhatIsNotANumber) {
    for (const Invalid& c : kInvalid) {
        SCOPED_TRACE(std::string(c.text) + " with separator " + c.separator);
        EXPECT_ERROR(InputConversionError, ParseInputNumber(c.text, c.separator), c.message);
    }
}

}  // namespace
}  // namespace orvanta
