#include "case/study.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "case/case_file.h"
#include "case/case_outcome.h"
#include "common/csv.h"
#include "common/format.h"
#include "common/input_integer.h"
#include "common/user_text.h"

namespace orvanta {
namespace {

ArgumentError Refused(const std::string& why) {
    return ArgumentError(ArgumentError::Of::Vary, why);
}

// An integer input's range also takes the integer forms ("$A", "0x10"); a
// real that is not whole is read as a real, to be refused as such below.
double RangeNumber(std::string_view text, const char* what, bool integer) {
    if (integer) {
        try {
            return ParseInputInteger(text);
        } catch (const InputConversionError&) {
        }
    }
    try {
        return ArgumentNumber(text, what);
    } catch (const CaseError& e) {
        throw ArgumentError(ArgumentError::Of::Vary, e.what());
    }
}

}  // namespace

SweepRange ParseSweepRange(std::string_view vary) {
    const auto equals = vary.find('=');
    const auto colon1 = vary.find(':', equals == std::string_view::npos ? 0 : equals);
    const auto colon2 = colon1 == std::string_view::npos ? colon1 : vary.find(':', colon1 + 1);
    if (equals == std::string_view::npos || colon2 == std::string_view::npos)
        throw ArgumentError(ArgumentError::Of::Vary,
                            UserText(vary) + ": expected FIELD=START:STOP:STEP", true);
    SweepRange s{};
    const std::string name(vary.substr(0, equals));
    s.field = FindInputField(name);
    if (s.field == nullptr)
        throw Refused("\"" + UserText(name) + "\" is not a numeric input of the case");
    const bool integer = s.field->integer != nullptr;
    s.start = RangeNumber(vary.substr(equals + 1, colon1 - equals - 1), "START", integer);
    const double stop = RangeNumber(vary.substr(colon1 + 1, colon2 - colon1 - 1), "STOP", integer);
    s.step = RangeNumber(vary.substr(colon2 + 1), "STEP", integer);
    if (s.step == 0) throw Refused("STEP is zero");
    const double span = (stop - s.start) / s.step;
    if (!(span >= 0)) throw Refused("STEP does not lead from START to STOP");
    if (span >= static_cast<double>(kMaxSweepSteps)) throw Refused("more than 10000000 steps");
    // A stop that the steps reach within rounding is included.
    s.count = static_cast<long long>(std::floor(span + 1e-9)) + 1;
    if (integer) {
        const auto fits = [](double x) {
            return x == std::floor(x) && x >= std::numeric_limits<std::int32_t>::min() &&
                   x <= std::numeric_limits<std::int32_t>::max();
        };
        if (!fits(s.start) || !fits(s.step) || !fits(s.At(s.count - 1)))
            throw Refused(name + " takes whole numbers only");
    }
    return s;
}

StudyRow StudyStep(const SgCase& base, const InputField& vary, double value) {
    SgCase start = base;
    SetInput(start, vary, value);
    CaseOutcome outcome = EvaluateBalance(start);
    return {value, std::move(outcome.failure), std::move(outcome.calculated)};
}

std::vector<StudyRow> RunStudy(const SgCase& base, const InputField& vary,
                               const std::vector<double>& values,
                               const std::function<bool(std::size_t done)>& keepGoing) {
    std::vector<StudyRow> rows;
    rows.reserve(values.size());
    for (const double value : values) {
        if (keepGoing && !keepGoing(rows.size())) break;
        rows.push_back(StudyStep(base, vary, value));
    }
    return rows;
}

std::string StudyCsvHeader(const InputField& vary, const ResultsMask& written) {
    std::string text = vary.name;
    for (const ResultField& field : kResultFields)
        if (IsWritten(field, written)) text += std::string(",") + field.name;
    return text + ",error\n";
}

void AppendStudyCsvRow(std::string& text, const StudyRow& row, const ResultsMask& written) {
    text += FormatShortest(row.value);
    for (const ResultField& field : kResultFields) {
        if (!IsWritten(field, written)) continue;
        text += ',';
        if (!row.failure) text += FormatShortest(row.result.*field.value);
    }
    text += ',';
    if (row.failure) text += CsvCell(row.failure->message);
    text += '\n';
}

}  // namespace orvanta
