#include "case/json_messages.h"

#include <algorithm>
#include <string>

#include "common/user_text.h"

namespace orvanta {
namespace {

struct Words {
    std::string_view parser, ours;
};

// The parser's names of what it read or expected (its token names).
constexpr Words kTokens[] = {
    {"end of input", "the end of the text"},
    {"string literal", "a string"},
    {"number literal", "a number"},
    {"true literal", "true"},
    {"false literal", "false"},
    {"null literal", "null"},
    {"'[', '{', or a literal", "a value"},
};

// The lexer's complaints, by how they begin.
constexpr Words kLexerFaults[] = {
    {"invalid literal", "a word that is no JSON value"},
    {"invalid string: missing closing quote", "a string without its closing quote"},
    {"invalid string: ill-formed UTF-8 byte", "a string with a byte that is not UTF-8"},
    {"invalid string: control character", "a string with an unescaped control character"},
    {"invalid string: forbidden character after backslash",
     "a string with an unknown escape after a backslash"},
    {"invalid string: '\\u' must be followed", "a string with \\u not followed by 4 hex digits"},
    {"invalid string: surrogate", "a string with an unpaired UTF-16 surrogate"},
    {"invalid number", "a number without the digits it needs"},
    {"invalid BOM", "a byte order mark that is not UTF-8's"},
};

std::string_view After(std::string_view text, std::string_view mark) {
    const auto at = text.find(mark);
    return at == std::string_view::npos ? std::string_view() : text.substr(at + mark.size());
}

bool IsTokenName(std::string_view token) {
    for (const Words& w : kTokens)
        if (token == w.parser) return true;
    return token.size() == 3 && token.front() == '\'' && token.back() == '\'';
}

std::string TokenWords(std::string_view token, bool key) {
    if (key && token == "string literal") return "a key in double quotes";
    for (const Words& w : kTokens)
        if (token == w.parser) return std::string(w.ours);
    return std::string(token);  // '{', ':' and the other marks, as they are written
}

std::string LexerWords(std::string_view fault) {
    for (const Words& w : kLexerFaults)
        if (fault.starts_with(w.parser)) return std::string(w.ours);
    return "a text that is no JSON";
}

}  // namespace

std::string TextPlace(std::string_view text, std::size_t index) {
    const std::string_view before = text.substr(0, index);
    const auto lineStart = before.rfind('\n');
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t column =
        index - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string JsonSyntaxMessage(std::string_view text, std::size_t bytesRead,
                              std::string_view parserMessage) {
    // "… parse error at line L, column C: syntax error while parsing CONTEXT - DETAIL";
    // its column of a line break is 0 on the next line, so the place is counted here.
    const std::string place = TextPlace(text, bytesRead > 0 ? bytesRead - 1 : 0);
    const std::string_view detail = After(parserMessage, " - ");
    const bool key = parserMessage.find("while parsing object key") != std::string_view::npos;

    // DETAIL: "unexpected TOKEN" or "FAULT; last read: 'TEXT'", then "; expected TOKEN".
    std::string_view found = detail, expected;
    const auto expectedAt = detail.rfind("; expected ");
    if (expectedAt != std::string_view::npos) {
        const std::string_view token =
            detail.substr(expectedAt + std::string_view("; expected ").size());
        // Not a piece of the last read text that happens to look the same.
        if (IsTokenName(token)) {
            found = detail.substr(0, expectedAt);
            expected = token;
        }
    }
    std::string what;
    constexpr std::string_view kLastRead = "; last read: '";
    if (const auto read = found.find(kLastRead); read != std::string_view::npos) {
        std::string_view lastRead = found.substr(read + kLastRead.size());
        if (lastRead.ends_with('\'')) lastRead.remove_suffix(1);
        what = LexerWords(found.substr(0, read)) + " ('" + UserText(lastRead) + "')";
    } else if (found == "unexpected end of input") {
        what = "the text ends";
    } else {
        what = TokenWords(After(found, "unexpected "), key);
    }
    if (!expected.empty()) what += " where " + TokenWords(expected, key) + " was expected";
    return place + ": " + what;
}

std::string JsonOverflowMessage(std::string_view key, std::string_view parserMessage) {
    std::string_view number = After(parserMessage, "number overflow parsing '");
    if (number.ends_with('\'')) number.remove_suffix(1);
    return (key.empty() ? std::string() : UserText(key) + ": ") + UserText(number) +
           " is beyond the range of a double";
}

}  // namespace orvanta
