/*
 * Turns the single text of a study's values into the numbers to step through. Any colon makes the
 * text a range, handed to the calculator's sweep parser. Anything else is read as a list, item by
 * item, with whole-number checks for fields that need them. Both paths stop at kMaxStudySteps and
 * report every problem as CaseError.
 */
#include "case/study_values.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "case/case_file.h"
#include "case/study.h"
#include "common/errors.h"
#include "common/input_number.h"
#include "common/user_text.h"

namespace orvanta {
namespace {

std::vector<double> RangeValues(const StudyInput& field, std::string_view text) {
    // The range is parsed as "NAME=START:STOP:STEP", so the sweep parser's messages name the
    // field. The count is checked before reserving, so an oversized range never allocates.
    const SweepRange range = ParseSweepRange(field.name() + "=" + std::string(text));
    if (range.count > kMaxStudySteps)
        throw CaseError("more than " + std::to_string(kMaxStudySteps) + " steps");
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(range.count));
    for (long long i = 0; i < range.count; ++i) values.push_back(range.At(i));
    return values;
}

std::vector<double> ListValues(const StudyInput& field, std::string_view text,
                               std::string_view decimalMark) {
    std::vector<double> values;
    std::size_t at = 0;
    while (at < text.size()) {
        // Semicolons, spaces and tabs all separate, and runs of them give empty items that are
        // skipped: "1; 2  3" gives three values.
        const std::size_t end = std::min(text.find_first_of("; \t", at), text.size());
        const std::string_view item = text.substr(at, end - at);
        at = end + 1;
        if (item.empty()) continue;
        double value = 0;
        try {
            value = ParseInputNumber(item, decimalMark);
        } catch (const InputConversionError&) {
            throw CaseError("\"" + UserText(item) + "\" is not a number");
        }
        // Whole means integral and within int32: 2.0 passes, while 2.5 or 3e9 is refused for Kz or
        // the tube count.
        const bool whole = value == std::floor(value) &&
                           value >= std::numeric_limits<std::int32_t>::min() &&
                           value <= std::numeric_limits<std::int32_t>::max();
        if (field.wholeNumbers() && !whole)
            throw CaseError(field.name() + " takes whole numbers only");
        // The check comes before the push, so the 100000th value is kept and the next one is
        // refused.
        if (static_cast<long long>(values.size()) == kMaxStudySteps)
            throw CaseError("more than " + std::to_string(kMaxStudySteps) + " steps");
        values.push_back(value);
    }
    // Blank text, or text of separators only, arrives here with no values.
    if (values.empty()) throw CaseError("no values: give START:STOP:STEP or a list of numbers");
    return values;
}

}  // namespace

std::vector<double> ParseStudyValues(const StudyInput& field, std::string_view text,
                                     std::string_view decimalMark) {
    if (text.find(':') != std::string_view::npos) return RangeValues(field, text);
    return ListValues(field, text, decimalMark);
}

}  // namespace orvanta
