#include "common/line_words.h"

#include <cstddef>

namespace orvanta {

namespace {

bool Separates(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

std::vector<std::string_view> LineWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && Separates(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !Separates(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

}  // namespace orvanta
