// The one CSV writer of the project (RFC 4180): the study's sweep and the
// window's results export both write their cells through it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace orvanta {

// The cell as it stands, or quoted, its quotation marks doubled, when it holds
// a comma, a quotation mark or a line break.
std::string CsvCell(std::string_view text);

// The cells joined by commas, each through CsvCell, and a line break.
std::string CsvRow(std::initializer_list<std::string_view> cells);

}  // namespace orvanta
