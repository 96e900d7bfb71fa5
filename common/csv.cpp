#include "common/csv.h"

namespace orvanta {

std::string CsvCell(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string cell = "\"";
    for (const char ch : text) {
        if (ch == '"') cell += '"';
        cell += ch;
    }
    return cell + '"';
}

std::string CsvRow(std::initializer_list<std::string_view> cells) {
    std::string row;
    bool first = true;
    for (const std::string_view cell : cells) {
        if (!first) row += ',';
        row += CsvCell(cell);
        first = false;
    }
    return row + '\n';
}

}  // namespace orvanta
