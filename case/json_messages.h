// What the case file reader says when its text is no JSON document, in the
// program's words rather than the JSON parser's.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvanta {

// "line L, column C" of the byte at index of text, both counted from 1.
std::string TextPlace(std::string_view text, std::size_t index);

// The parser's complaint about text (its parse_error: the count of bytes it
// read, its message) as "line L, column C: WHAT[ where WANTED was expected]",
// the place that of the last byte read, what it read cut and escaped.
std::string JsonSyntaxMessage(std::string_view text, std::size_t bytesRead,
                              std::string_view parserMessage);

// A number of the text beyond the double range, at the key path ("D",
// "geometry.evaporator.lambda_wall"; empty at the top): "KEY: NUMBER is beyond
// the range of a double", the number cut as a quoted text is.
std::string JsonOverflowMessage(std::string_view key, std::string_view parserMessage);

}  // namespace orvanta
