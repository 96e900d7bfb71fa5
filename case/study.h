// Parameter studies: one case per value of an input, as the calculator's
// sweep and the window's study run them, and their rows as CSV.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/results_written.h"
#include "case/case_failure.h"
#include "case/case_schema.h"
#include "case/sg_case.h"

namespace orvanta {

// FIELD=START:STOP:STEP: count steps from START by STEP, a STOP the steps reach
// within rounding included. CaseError for a text it cannot take: not an
// input, no step, more than kMaxSweepSteps steps, Kz off whole numbers.
struct SweepRange {
    const InputField* field;
    double start, step;
    long long count;
    double At(long long i) const { return start + static_cast<double>(i) * step; }
};

inline constexpr long long kMaxSweepSteps = 10000000;

SweepRange ParseSweepRange(std::string_view vary);

struct StudyRow {
    double value;
    std::optional<CaseFailure> failure;
    SgCase result;  // the case calculated at value (what it holds after a failure)
};

// The machine's hardware threads, at least 1.
unsigned StudyThreads();

// One press of "Calk" on a copy of base with the input set to each value, the
// steps shared out over threads; the rows in the values' order, the same as a
// run in turn. keepGoing(done) is asked, on the calling thread, with the rows
// done from the start; false ends the study with those rows.
std::vector<StudyRow> RunStudy(const SgCase& base, const InputField& vary,
                               const std::vector<double>& values,
                               const std::function<bool(std::size_t done)>& keepGoing = {},
                               unsigned threads = StudyThreads());

// One step: the case at value, or its failure.
StudyRow StudyStep(const SgCase& base, const InputField& vary, double value);

// The sweep's CSV: FIELD, the results the scheme writes, "error"; one row a step.
std::string StudyCsvHeader(const InputField& vary, const ResultsMask& written);
void AppendStudyCsvRow(std::string& text, const StudyRow& row, const ResultsMask& written);

}  // namespace orvanta
