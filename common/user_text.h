// User text quoted inside a message: at most kQuotedCharacters characters,
// control characters escaped, so that a NUL cannot cut the message short and
// a huge input is not echoed whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvanta {

inline constexpr std::size_t kQuotedCharacters = 60;

// "\n", "\t", "\r" and "\xHH" for the other control bytes; past the limit the
// text ends in "…". Characters are UTF-8 code points; none is cut in two.
std::string UserText(std::string_view text);

}  // namespace orvanta
