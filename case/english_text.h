// The English of a text that the program gives in its specified language, for
// the front ends without Qt: the same English as the window's, read at build
// time from the window's Linguist file, where it is kept once.
#pragma once

#include <optional>
#include <string_view>

namespace orvanta {

// The Linguist contexts (app/i18n/language.h names them for the window).
inline constexpr std::string_view kSchemaTexts = "Schema";
inline constexpr std::string_view kMessageTexts = "Message";
inline constexpr std::string_view kSchemeTexts = "Scheme";

// The translation of `source` in `context`, or none where it has none.
std::optional<std::string_view> EnglishOf(std::string_view context, std::string_view source);

}  // namespace orvanta
