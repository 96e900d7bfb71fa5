#include "common/input_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/errors.h"
#include "common/testing/test_support.h"

namespace orvanta {
namespace {

struct Valid {
    const char* text;
    std::int32_t value;
};

const Valid kValid[] = {
    {"6", 6},
    {"  -6", -6},
    {"+6", 6},
    {"007", 7},
    {"$1F", 31},
    {"0x1f", 31},
    {"0X10", 16},
    {"x10", 16},
    {"X10", 16},
    {"-$10", -16},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"$7FFFFFFF", 2147483647},
};

TEST(ParseInputInteger, ReadsDecimalAndHexadecimal) {
    for (const Valid& c : kValid) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseInputInteger(c.text), c.value);
    }
}

// The message quotes the text as typed: no separator is replaced here.
const char* const kInvalid[] = {
    "",   " ",          "-",           "6,0",       "6.0",
    "6 ", "$",          "0x",          "x",         "1A",
    "$G", "2147483648", "-2147483649", "$80000000", "99999999999999999999",
};

// A control character is shown escaped, a long text cut, so that the message
// stays one readable line.
TEST(ParseInputInteger, QuotesControlCharactersEscapedAndALongTextCut) {
    EXPECT_ERROR(InputConversionError, ParseInputInteger("\t6"),
                 "'\\t6' is not a valid integer value");
    EXPECT_ERROR(InputConversionError, ParseInputInteger(std::string("6\0007", 3)),
                 "'6\\x007' is not a valid integer value");
    EXPECT_ERROR(InputConversionError, ParseInputInteger(std::string(1000, '9') + "x"),
                 "'" + std::string(60, '9') + "…' is not a valid integer value");
}

TEST(ParseInputInteger, RefusesWhatIsNotA32BitInteger) {
    for (const char* text : kInvalid) {
        SCOPED_TRACE(text);
        EXPECT_ERROR(InputConversionError, ParseInputInteger(text),
                     "'" + std::string(text) + "' is not a valid integer value");
    }
}

}  // namespace
}  // namespace orvanta
