#include "cli/case_output.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "case/case_schema.h"
#include "cli/number_command.h"
#include "common/format.h"

namespace orvanta::cli {
namespace {

// Display width of UTF-8 text: one column per code point.
std::size_t Columns(const std::string& text) {
    std::size_t n = 0;
    for (const unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

constexpr std::size_t kCaptionColumns = 14;

}  // namespace

std::string ResultsText(const SgCase& sg) {
    std::string text;
    for (const CaseResult result : kShownResults) {
        const std::string caption = ResultFieldOf(result).caption;
        text += caption;
        text.append(kCaptionColumns - std::min(kCaptionColumns, Columns(caption)), ' ');
        const std::optional<double> shown = ShownResult(sg, result);
        text += shown ? FormatShortest(*shown) : "not computed";
        text += '\n';
    }
    return text;
}

nlohmann::ordered_json SizedJson(const SgCase& calculated, const Sizing& sizing,
                                 const std::vector<SizingTarget>& targets) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const SizingTarget& t : targets) {
        const StudyTarget target(t);
        if (const std::optional<double> v = target.valueIn(calculated, &sizing))
            values[target.name()] = *v;
    }
    return values;
}

nlohmann::ordered_json FailureJson(const CaseFailure& failure) {
    return {{"kind", failure.kind}, {"message", failure.message}};
}

std::string JsonText(const nlohmann::ordered_json& document, int indent) {
    return document.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void BufferedOutput::Flush() {
    const std::string text = std::move(text_);
    text_.clear();
    WriteOutput(text);
}

}  // namespace orvanta::cli
