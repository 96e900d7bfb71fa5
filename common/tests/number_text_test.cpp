#include "common/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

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

// View ▸ Digits: rounded once to the digits, then the general format.
TEST(FormatDigits, RoundsToTheSignificantDigitsAsked) {
    const struct {
        double value;
        int digits;
        const char* separator;
        const char* text;
    } cases[] = {
        {2.0 / 3.0, 4, ".", "0.6667"},
        {2.0 / 3.0, 6, ",", "0,666667"},
        {2.0 / 3.0, 15, ".", "0.666666666666667"},
        {123456.789, 6, ".", "123457"},
        {999999.5, 6, ".", "1000000"},        // the carry adds a digit
        {-0.00012345, 4, ",", "-0,0001234"},  // the double lies just below the half
        {1.5e-5, 4, ".", "1.5E-5"},
        {336.6693686281237, 4, ".", "336.7"},
        {0.0, 4, ".", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDigits(c.value, c.digits, c.separator), c.text)
            << c.value << ", " << c.digits;
}

// An input's text reads back to the same double: the general format where it
// does, the shortest text where fifteen digits are not enough.
TEST(InputText, ReadsBackToTheSameBits) {
    const struct {
        double value;
        const char* separator;
        const char* text;
    } cases[] = {
        {1.5, ",", "1,5"},
        {0.4, ".", "0.4"},
        {0.1 + 0.2, ".", "0.30000000000000004"},
        {0.1 + 0.2, ",", "0,30000000000000004"},
        {2e15, ".", "2E15"},
        {1.0 / 3.0, ".", "0.3333333333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(InputText(c.value, c.separator), c.text) << c.value;
    EXPECT_EQ(ShortestText(1e-5, ","), "1e-05");
    EXPECT_EQ(ShortestText(-2.5, ","), "-2,5");
}

// The diagram's gaps to a tenth; the messages' three decimals.
TEST(FormatGap, ATenthOfADegreeWithATrueMinus) {
    EXPECT_EQ(FormatGap(12.34, "."), "12.3 °C");
    EXPECT_EQ(FormatGap(12.36, ","), "12,4 °C");
    EXPECT_EQ(FormatGap(-4.56, "."), "\u22124.6 °C");
    EXPECT_EQ(FormatGap(-0.04, "."), "0.0 °C");  // no sign on a gap that rounds to zero
    EXPECT_EQ(FormatDecimals3(0.5), "0.500");
    EXPECT_EQ(FormatDecimals3(-12.25), "-12.250");
    EXPECT_EQ(FormatDecimals3(12345.6785), "12345.678");  // the double lies below the half
    EXPECT_EQ(FormatFixed3(0.5), "   0.500");
}

// A message quotes a huge number in a few characters, not in its 309 digits.
TEST(FormatFixed3, ShortFromTheSixteenthDigitBeforeThePoint) {
    const std::pair<double, const char*> cases[] = {
        {-1234.5, "-1234.500"},
        {999999999999999.875, "999999999999999.875"},
        {1e15, "   1e+15"},
        {-1e308, " -1e+308"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
    };
    for (const auto& [x, text] : cases) EXPECT_EQ(FormatFixed3(x), text) << x;
    EXPECT_EQ(FormatDecimals3(1e300), "1e+300");
}

}  // namespace
}  // namespace orvanta
