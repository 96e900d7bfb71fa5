#include "case/english_text.h"

#include <array>

namespace orvanta {
namespace {

struct Translation {
    std::string_view context;
    std::string_view source;
    std::string_view english;
};

constexpr Translation kTranslations[] = {
#include "english_texts.inc"
};

}  // namespace

std::optional<std::string_view> EnglishOf(std::string_view context, std::string_view source) {
    for (const Translation& t : kTranslations)
        if (t.context == context && t.source == source) return t.english;
    return std::nullopt;
}

}  // namespace orvanta
