// The CSV writer against RFC 4180's rules: a cell with a comma, a quotation
// mark or a line break is quoted, its quotation marks doubled.
#include "common/csv.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(Csv, QuotesOnlyTheCellsThatNeedIt) {
    const struct {
        const char* cell;
        const char* written;
    } cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"D, кг/с", "\"D, кг/с\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rlf", "\"cr\rlf\""},
        {"1.5", "1.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvCell(c.cell), c.written) << c.cell;
}

TEST(Csv, ARowJoinsItsCellsAndEndsTheLine) {
    EXPECT_EQ(CsvRow({"name", "caption", "value", "unit"}), "name,caption,value,unit\n");
    EXPECT_EQ(CsvRow({"Gtn", "G, кг/с", "937.5", "kg/s"}), "Gtn,\"G, кг/с\",937.5,kg/s\n");
    EXPECT_EQ(CsvRow({"", "a"}), ",a\n");
}

}  // namespace
}  // namespace orvanta
