#include "case/english_text.h"

#include <gtest/gtest.h>

#include <string>

#include "case/case_schema.h"

namespace orvanta {
namespace {

bool HasCyrillic(std::string_view text) {
    // Cyrillic letters are U+0400–U+04FF: lead bytes 0xD0–0xD3 in UTF-8.
    for (const unsigned char ch : text)
        if (ch >= 0xD0 && ch <= 0xD3) return true;
    return false;
}

TEST(EnglishText, EveryCaptionOfTheCaseHasItsEnglish) {
    for (const InputField& f : kInputFields) {
        const std::optional<std::string_view> english = EnglishOf(kSchemaTexts, f.caption);
        ASSERT_TRUE(english) << f.name;
        EXPECT_FALSE(HasCyrillic(*english)) << *english;
    }
    for (const ResultField& f : kResultFields) {
        if (f.caption == nullptr) continue;
        const std::optional<std::string_view> english = EnglishOf(kSchemaTexts, f.caption);
        ASSERT_TRUE(english) << f.name;
        EXPECT_FALSE(HasCyrillic(*english)) << *english;
    }
}

TEST(EnglishText, TheWindowsOwnTranslations) {
    // As the English window shows them.
    EXPECT_EQ(EnglishOf(kSchemaTexts, "D, кг/с = "), "D, kg/s = ");
    EXPECT_EQ(EnglishOf(kSchemaTexts, "T'1, С = "), "T'1, °C = ");
    // A context keeps its own texts apart, and an unknown text has none.
    EXPECT_FALSE(EnglishOf(kMessageTexts, "D, кг/с = "));
    EXPECT_FALSE(EnglishOf(kSchemaTexts, "no such caption"));
}

}  // namespace
}  // namespace orvanta
