// The words of one line of batch input: runs of characters between spaces,
// tabs and carriage returns (a line from a Windows file ends in one).
#pragma once

#include <string_view>
#include <vector>

namespace orvanta {

std::vector<std::string_view> LineWords(std::string_view line);

}  // namespace orvanta
