#include "common/line_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanta {
namespace {

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> out;
    for (const std::string_view w : LineWords(line)) out.emplace_back(w);
    return out;
}

TEST(LineWords, SplitsOnSpacesTabsAndCarriageReturns) {
    struct Case {
        std::string_view line;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"", {}},
        {" \t\r ", {}},
        {"14", {"14"}},
        {"14 490", {"14", "490"}},
        {"  14\t\t490  ", {"14", "490"}},
        {"14 490\r", {"14", "490"}},  // a line of a Windows file
        {"1,5 2;3", {"1,5", "2;3"}},  // commas and semicolons belong to the word
        {std::string_view("a\0b c", 5), {std::string("a\0b", 3), "c"}},  // a NUL is a character
    };
    for (const Case& c : cases) EXPECT_EQ(Words(c.line), c.words) << "line: " << c.line;
}

}  // namespace
}  // namespace orvanta
