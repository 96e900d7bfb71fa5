#include "cli/case_results.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/window_fields.h"
#include "common/format.h"

namespace orvanta::cli {
namespace {

struct NamedResult {
    const char* name;
    double SgCase::*value;
    bool ResultsMask::*written;  // null: always written (Ts, by the command)
};

const NamedResult kResults[] = {
    {"Gtn", &SgCase::Gtn, &ResultsMask::Gtn},
    {"Gek", &SgCase::Gek, &ResultsMask::Gek},
    {"Gis", &SgCase::Gis, &ResultsMask::Gis},
    {"Gpe", &SgCase::Gpe, &ResultsMask::Gpe},
    {"Gpp", &SgCase::Gpp, &ResultsMask::Gpp},
    {"Qpg", &SgCase::Qpg, &ResultsMask::Qpg},
    {"Qek", &SgCase::Qek, &ResultsMask::Qek},
    {"Qis", &SgCase::Qis, &ResultsMask::Qis},
    {"Qpe", &SgCase::Qpe, &ResultsMask::Qpe},
    {"Qpp", &SgCase::Qpp, &ResultsMask::Qpp},
    {"TtnIsE", &SgCase::TtnIsE, &ResultsMask::TtnIsE},
    {"TtnPeE", &SgCase::TtnPeE, &ResultsMask::TtnPeE},
    {"TtnPPe", &SgCase::TtnPPe, &ResultsMask::TtnPPe},
    {"dtEk", &SgCase::dtEk, &ResultsMask::dtEk},
    {"dtIs", &SgCase::dtIs, &ResultsMask::dtIs},
    {"dtPe", &SgCase::dtPe, &ResultsMask::dtPe},
    {"dtPp", &SgCase::dtPp, &ResultsMask::dtPp},
    {"dtminIs", &SgCase::dtminIs, &ResultsMask::dtminIs},
    {"Tz", &SgCase::Tz, &ResultsMask::Tz},
    {"Ts", &SgCase::Ts, nullptr},
};

bool IsWritten(bool ResultsMask::*flag, const ResultsMask& written) {
    return flag == nullptr || written.*flag;
}

// Display width of UTF-8 text: one column per code point.
std::size_t Columns(const std::string& text) {
    std::size_t n = 0;
    for (const unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

constexpr std::size_t kCaptionColumns = 14;

}  // namespace

std::vector<std::string> WrittenResultNames(const ResultsMask& written) {
    std::vector<std::string> names;
    for (const NamedResult& r : kResults)
        if (IsWritten(r.written, written)) names.emplace_back(r.name);
    return names;
}

std::string ResultsText(const SgCase& sg) {
    // The window's result column, top to bottom.
    std::vector<const orvanta::ResultField*> column;
    for (const orvanta::ResultField& f : kResultFields) column.push_back(&f);
    std::sort(column.begin(), column.end(),
              [](const orvanta::ResultField* a, const orvanta::ResultField* b) {
                  return a->top < b->top;
              });
    std::string text;
    for (const orvanta::ResultField* f : column) {
        text += f->caption;
        text.append(kCaptionColumns - std::min(kCaptionColumns, Columns(f->caption)), ' ');
        const std::optional<double> shown = ShownResult(sg, *f);
        text += shown ? FormatShortest(*shown) : "not computed";
        text += '\n';
    }
    return text;
}

std::string ResultsJsonMembers(const SgCase& sg, const ResultsMask& written,
                               const std::string& separator) {
    std::string text;
    for (const NamedResult& r : kResults) {
        if (!IsWritten(r.written, written)) continue;
        if (!text.empty()) text += separator;
        text += JsonString(r.name) + ": " + FormatShortest(sg.*r.value);
    }
    return text;
}

void AppendResultsCsv(std::string& line, const SgCase& sg, const ResultsMask& written) {
    for (const NamedResult& r : kResults) {
        if (!IsWritten(r.written, written)) continue;
        line += ',';
        line += FormatShortest(sg.*r.value);
    }
}

std::string JsonString(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string CsvCell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string cell = "\"";
    for (const char ch : text) {
        if (ch == '"') cell += '"';
        cell += ch;
    }
    return cell + '"';
}

}  // namespace orvanta::cli
