#include "common/general_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace orvanta {
namespace {

struct Case {
    double value;
    const char* separator;
    const char* text;
};

const Case kCases[] = {
    {0.0, ",", "0"},
    {-0.0, ",", "0"},
    {1.5, ",", "1,5"},
    {1500.0 / 1000, ",", "1,5"},
    {1.5, ".", "1.5"},
    {-2.25, ",", "-2,25"},
    {100.0, ",", "100"},
    {1e14, ".", "100000000000000"},
    {999999999999999.0, ".", "999999999999999"},
    {999999999999999.9, ".", "1E15"},  // rounds to 15 digits first
    {2e15, ",", "2E15"},
    {-2e15, ",", "-2E15"},
    {0.0001, ",", "0,0001"},
    {0.00012345, ",", "0,00012345"},
    {0.000099999, ",", "9,9999E-5"},
    {1.5e-5, ",", "1,5E-5"},
    {1e-300, ".", "1E-300"},
    {1.7976931348623157e308, ".", "1.79769313486232E308"},
    {0.1 + 0.2, ".", "0.3"},
    {1.0 / 3.0, ".", "0.333333333333333"},
    {2.0 / 3.0, ".", "0.666666666666667"},
    {123456.789012345678, ",", "123456,789012346"},
    {0.5, "\xD9\xAB",
     "0\xD9\xAB"
     "5"},
};

TEST(FormatGeneral, FifteenDigitsFixedOrScientific) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatGeneral(c.value, c.separator), c.text);
    }
}

TEST(FormatGeneral, NamesTheNonFiniteValues) {
    EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::quiet_NaN(), "."), "NAN");
    EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::infinity(), "."), "INF");
    EXPECT_EQ(FormatGeneral(-std::numeric_limits<double>::infinity(), "."), "-INF");
}

}  // namespace
}  // namespace orvanta
