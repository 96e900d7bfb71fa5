// Parameter studies: one case per value of an input or a geometry key, as the
// calculator's sweep and the window's study run them, sized when the study
// asks for it, and their rows as CSV.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "balance/results_written.h"
#include "case/case_failure.h"
#include "case/case_schema.h"
#include "case/sg_case.h"
#include "case/study_input.h"
#include "case/study_target.h"
#include "sizing/geometry.h"
#include "sizing/section_sizing.h"

namespace orvanta {

// FIELD=START:STOP:STEP: count steps from START by STEP, a STOP the steps reach
// within rounding included. CaseError for a text it cannot take: not an
// input or a geometry key, no step, more than kMaxSweepSteps steps, Kz or a
// number of tubes off whole numbers.
struct SweepRange {
    StudyInput input;
    double start, step;
    long long count;
    double At(long long i) const { return start + static_cast<double>(i) * step; }
};

inline constexpr long long kMaxSweepSteps = 10000000;

SweepRange ParseSweepRange(std::string_view vary);

// What every step starts from: the case, its own tube geometry if it has one,
// and whether the sizing was asked for.
struct StudyBase {
    StudyBase(SgCase start, std::optional<Geometry> tubes = std::nullopt, bool asked = false)
        : sg(std::move(start)), geometry(std::move(tubes)), sizingAsked(asked) {}
    SgCase sg;
    std::optional<Geometry> geometry;
    bool sizingAsked;
};

// A study sizes every step when it varies a geometry key, when the case has a
// tube geometry of its own or when the sizing is asked for: the tubes it
// sizes with, the case's or the defaults; none when it does not size.
std::optional<Geometry> StudySizing(const StudyBase& base, const StudyInput& vary);

struct StudyRow {
    double value;
    std::optional<CaseFailure> failure;  // the balance's stop
    SgCase result;  // the case calculated at value (what it holds after a failure)
    // In a study that sizes, once the balance went through: the sizing or its stop.
    std::optional<Sizing> sizing = std::nullopt;
    std::optional<CaseFailure> sizingFailure = std::nullopt;
};

// The machine's hardware threads, at least 1.
unsigned StudyThreads();

// One press of "Calk" on a copy of base with the input set to each value, the
// steps shared out over threads; the rows in the values' order, the same as a
// run in turn. keepGoing(done) is asked, on the calling thread, with the rows
// done from the start; false ends the study with those rows.
std::vector<StudyRow> RunStudy(const StudyBase& base, const StudyInput& vary,
                               const std::vector<double>& values,
                               const std::function<bool(std::size_t done)>& keepGoing = {},
                               unsigned threads = StudyThreads());

// One step: the case at value, or its failure; sized as StudySizing says.
StudyRow StudyStep(const StudyBase& base, const StudyInput& vary, double value);

// The target's value in a row: none after the balance's stop, or for a sizing
// number the row does not have.
std::optional<double> StudyRowValue(const StudyRow& row, const StudyTarget& target);

// A row's error: the balance's stop as its message, the sizing's as
// "KIND: MESSAGE"; none for a row without a stop.
std::optional<std::string> StudyRowError(const StudyRow& row);

// The columns of a study's rows: the results the scheme writes, then, in a
// study that sizes, the sizing numbers of the scheme (SizedTargets).
struct StudyColumns {
    StudyColumns(ResultsMask results, std::vector<SizingTarget> sizing = {})
        : written(results), sized(std::move(sizing)) {}
    ResultsMask written;
    std::vector<SizingTarget> sized;
};
StudyColumns StudyColumnsOf(const SgCase& sg, bool sizes);

// The sweep's CSV: FIELD, the columns, "error"; one row a step.
std::string StudyCsvHeader(const StudyInput& vary, const StudyColumns& columns);
void AppendStudyCsvRow(std::string& text, const StudyRow& row, const StudyColumns& columns);

}  // namespace orvanta
