// orvanta._orvanta.case: what the package's Case (orvanta/case.py) asks of the
// case layer. Every call takes the case as its keys, the JSON object of a case
// file as text, reads them as the calculator reads a file, and hands back
// plain records whose keys are those of the calculator's JSON. The case
// layer's API is used here only.
#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <atomic>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "case/case_file.h"
#include "case/case_outcome.h"
#include "case/case_sizing.h"
#include "case/solve.h"
#include "case/solve_bracket.h"
#include "case/study.h"
#include "python/bindings.h"
#include "python/errors_binding.h"
#include "python/records.h"

namespace orvanta::python {

namespace {

// The case the keys give: the start case, the keys over it, the section flags
// its SectionSet implies; the tubes when the keys give any.
struct GivenCase {
    SgCase sg;
    // Empty when the keys set no tubes: Tubes then falls back to DefaultGeometry for sizing, but
    // FileJson writes no tubes and SolveFor passes none.
    std::optional<Geometry> geometry;
    Geometry Tubes() const { return geometry.value_or(DefaultGeometry()); }
};

// Starts from StartSettings, so any key the JSON leaves out keeps its start value; the tubes are
// copied out of the settings only as far as the keys set them.
GivenCase CaseOf(const std::string& keys) {
    CaseSettings settings = StartSettings();
    ApplyCaseJson(nlohmann::json::parse(keys), settings);
    return {FinishCase(settings), settings.geometry};
}

// The tubes are passed only when the keys gave them, so a case without tubes of its own is written
// without them rather than with the defaults.
nlohmann::ordered_json FileJson(const GivenCase& c) {
    return CaseJson(c.sg, nullptr, c.geometry ? &*c.geometry : nullptr);
}

// Every stop in this file goes through here to RaiseCalculationError with no where, point or
// index; it never returns.
[[noreturn]] void RaiseStop(const CaseFailure& failure,
                            const std::optional<std::string>& hint = std::nullopt) {
    RaiseCalculationError(failure, hint);
}

// Evaluates the whole case once: a failure raises with the outcome's hint; otherwise the record
// holds the results the case writes and the outcome's warnings.
py::object Calculate(const std::string& keys) {
    const CaseOutcome outcome = Evaluate(CaseOf(keys).sg);
    if (outcome.failure) RaiseStop(*outcome.failure, outcome.hint);
    return ToPython({{"results", ResultsJson(outcome.calculated, outcome.written)},
                     {"warnings", OutcomeWarnings(outcome)}});
}

py::object DiagramOf(const std::string& keys, int points, bool sized) {
    // The count is checked before the keys are parsed, so points=1 or kMaxDiagramPoints+1 is a
    // ValueError whatever the keys hold.
    if (points < 2 || points > kMaxDiagramPoints)
        throw py::value_error("points: 2 to " + std::to_string(kMaxDiagramPoints));
    const GivenCase c = CaseOf(keys);
    const CaseOutcome outcome = Evaluate(c.sg, points);
    if (!outcome.diagram)
        RaiseStop(outcome.diagramFailure ? *outcome.diagramFailure : *outcome.failure);
    // Stays empty when sizing is not asked, so DiagramRecord receives a null pointer; when it is
    // asked it holds either the stop or the sizing along the lines.
    std::optional<DiagramSizing> local;
    if (sized) {
        local.emplace();
        // After a stop in the heads the lines are not finished: no sizing along them.
        if (outcome.failure)
            local->failure = outcome.failure;
        else
            local = SizeAlongDiagram(outcome, c.Tubes());
    }
    return ToPython(DiagramRecord(*outcome.diagram, outcome.failure, local ? &*local : nullptr));
}

// Sizes on the case's tubes or the defaults; a stop raises CalculationError, and a result with
// neither failure nor sizing is a CaseError.
py::object SizeOf(const std::string& keys) {
    const GivenCase c = CaseOf(keys);
    const CaseSizing result = SizeCase(c.sg, c.Tubes());
    if (result.failure) RaiseStop(*result.failure);
    if (!result.sizing) throw CaseError("no diagram to size");
    return ToPython(SizingRecord(*result.sizing));
}

// An unknown name is a CaseError that quotes it; a known one must still pass CheckStudyInput for
// this case.
StudyInput InputNamed(const std::string& name, const GivenCase& c) {
    const std::optional<StudyInput> input = FindStudyInput(name);
    if (!input) throw CaseError("vary: \"" + name + "\" is not a numeric input of the case");
    CheckStudyInput(c.sg, *input);
    return *input;
}

// A known target is still refused when the case's scheme does not compute it.
StudyTarget TargetNamed(const std::string& name, const GivenCase& c) {
    const std::optional<StudyTarget> target = FindStudyTarget(name);
    if (!target) throw CaseError("targets: \"" + name + "\" is not a result of the case");
    if (!Computes(c.sg, *target))
        throw CaseError("targets: the case's scheme does not compute \"" + name + "\"");
    return *target;
}

// Every row of a study: the inputs set to the row's values, one step each,
// the steps shared out over the threads without the GIL.
py::dict Study(const std::string& keys, const std::vector<std::string>& names,
               const std::vector<std::vector<double>>& columns,
               const std::optional<std::vector<std::string>>& targetNames, unsigned threads) {
    const GivenCase c = CaseOf(keys);
    // At least one input is needed: the last one is the input StudyStep steps, and inputs.back()
    // is read below.
    if (names.empty()) throw CaseError("vary: no input to vary");
    std::vector<StudyInput> inputs;
    bool geometryVaried = false;
    for (const std::string& name : names) {
        inputs.push_back(InputNamed(name, c));
        // A non-null geometryKey marks an input that changes the tubes.
        geometryVaried = geometryVaried || inputs.back().geometryKey() != nullptr;
    }
    std::vector<StudyTarget> targets;
    bool sizingAsked = false;
    if (targetNames) {
        for (const std::string& name : *targetNames) {
            targets.push_back(TargetNamed(name, c));
            // A non-null sizing marks a target that is a sizing number.
            sizingAsked = sizingAsked || targets.back().sizing() != nullptr;
        }
    }
    // Every step sizes when one of the inputs is a geometry key, when the case
    // has tubes of its own or when a target is a sizing number.
    StudyBase base(c.sg, geometryVaried ? std::optional(c.Tubes()) : c.geometry, sizingAsked);
    // With no targets named, the columns are every result field the case writes, then the sizing
    // numbers, picked by whether a step on the last input sizes.
    if (!targetNames) {
        const StudyColumns columnsOf =
            StudyColumnsOf(c.sg, StudySizing(base, inputs.back()).has_value());
        for (const ResultField& field : kResultFields)
            if (IsWritten(field, columnsOf.written)) targets.emplace_back(field);
        for (const SizingTarget& t : columnsOf.sized) targets.emplace_back(t);
    }
    // Whole-number inputs are checked before any thread starts: 3.0 casts back to 3.0 and passes,
    // 3.5 casts to 3 and raises a CaseError.
    for (std::size_t j = 0; j < inputs.size(); ++j)
        if (inputs[j].wholeNumbers())
            for (const double v : columns[j])
                if (v != static_cast<double>(static_cast<std::int32_t>(v)))
                    throw CaseError("vary: " + inputs[j].name() + " takes whole numbers only");

    // Row i and target k land at out[i * width + k]: with 3 targets, row 2's second target is
    // out[7], in the array's C order.
    const std::size_t rows = columns.front().size(), width = targets.size();
    py::array_t<double> values({rows, width});
    double* out = values.mutable_data();
    // One slot per row, written only by the thread that took that row, so no lock guards it.
    std::vector<std::optional<std::string>> errors(rows);
    // Keeps the first exception any worker throws; it is rethrown only after every thread has
    // joined and the GIL is held again.
    std::exception_ptr failure;
    {
        // Without the GIL the workers touch no Python object: results go through the raw pointer
        // and the C++ vector of errors.
        py::gil_scoped_release release;
        std::atomic<std::size_t> next{0};
        std::atomic<bool> failed{false};
        auto work = [&] {
            // fetch_add hands each row index to exactly one worker; a worker stops when rows run
            // out or another has flagged a failure.
            for (std::size_t i; (i = next.fetch_add(1)) < rows && !failed;) {
                try {
                    // Each row works on its own copy of the base, so one row's input values never
                    // carry into the next.
                    StudyBase step = base;
                    Geometry tubes = step.geometry.value_or(DefaultGeometry());
                    // Every input but the last is set directly on the copy's case and tubes; the
                    // last is handed to StudyStep with the row's value.
                    for (std::size_t j = 0; j + 1 < inputs.size(); ++j)
                        inputs[j].set(step.sg, tubes, columns[j][i]);
                    // The changed tubes are stored back only when the step has tubes, so a study
                    // without geometry stays without.
                    if (step.geometry) step.geometry = tubes;
                    const StudyRow row = StudyStep(step, inputs.back(), columns.back()[i]);
                    // A target the row gives no value for is NaN in its cell.
                    for (std::size_t k = 0; k < width; ++k)
                        out[i * width + k] =
                            StudyRowValue(row, targets[k])
                                .value_or(std::numeric_limits<double>::quiet_NaN());
                    errors[i] = StudyRowError(row);
                } catch (...) {
                    // Any exception ends the whole study, not just its row; exchange lets only the
                    // first thread that fails write failure.
                    if (!failed.exchange(true)) failure = std::current_exception();
                }
            }
        };
        std::vector<std::thread> pool;
        // Clamped to 1 through rows: threads=8 with 3 rows gives 3, threads=0 or no rows gives 1;
        // the calling thread is one of them, so n - 1 threads are started.
        const unsigned n = std::max(1u, std::min<unsigned>(threads, rows));
        for (unsigned t = 1; t < n; ++t) pool.emplace_back(work);
        work();
        for (std::thread& t : pool) t.join();
    }
    if (failure) std::rethrow_exception(failure);
    std::vector<std::string> targetList;
    for (const StudyTarget& t : targets) targetList.push_back(t.name());
    py::dict study;
    study["targets"] = targetList;
    study["values"] = values;
    study["errors"] = errors;
    return study;
}

py::object SolveFor(const std::string& keys, const std::string& varyName,
                    const std::optional<std::pair<double, double>>& bracket,
                    const std::string& targetName, double value) {
    const GivenCase c = CaseOf(keys);
    const std::optional<StudyInput> vary = FindStudyInput(varyName);
    // Only a real input can be solved for: an unknown name or one taking whole numbers only is
    // refused.
    if (!vary || vary->wholeNumbers())
        throw CaseError("vary: \"" + varyName + "\" is not a real input of the case");
    const std::optional<StudyTarget> target = FindStudyTarget(targetName);
    if (!target) throw CaseError("target: \"" + targetName + "\" is not a result of the case");
    // The brackets FindSolveBracket tried, one per line; it becomes the stop's hint when Solve
    // fails and stays empty when the caller gave the bracket.
    std::optional<std::string> tried;
    SolveRequest request{*vary, 0, 0, *target, value};
    if (bracket) {
        std::tie(request.lo, request.hi) = *bracket;
    } else {
        const SolveBracket found = FindSolveBracket(c.sg, *vary, *target, value, c.geometry);
        request.lo = found.lo;
        request.hi = found.hi;
        for (const std::string& line : found.tried) tried = (tried ? *tried + "\n" : "") + line;
    }
    try {
        const SolveResult s = Solve(c.sg, request, c.geometry);
        nlohmann::ordered_json document;
        // The solution is keyed by the input's name.
        document["solution"] = {{vary->name(), s.x}};
        document["results"] =
            ResultsJson(s.solved, ResultsWritten(c.sg.EvaporatorKind, c.sg.SectionSet));
        if (s.sizing) document["sizing"] = SizedRecord(s.solved, *s.sizing);
        document["evaluations"] = s.evaluations;
        // The bracket actually used, given or found, is returned with the solution.
        document["bracket"] = {request.lo, request.hi};
        return ToPython(document);
    } catch (const SolveError& e) {
        // A SolveError becomes a CalculationError of its own kind with StopCode::BadArgument and
        // the tried brackets as its hint.
        RaiseStop({e.kind(), e.what(), StopCode::BadArgument}, tried);
    }
}

}  // namespace

void BindCase(py::module_& m) {
    using py::arg;
    // file, file_text and load all go through FileJson, so keys, saved text and an opened file
    // describe a case the same way.
    m.def(
        "file", [](const std::string& keys) { return ToPython(FileJson(CaseOf(keys))); },
        arg("keys"), "The whole case as a file holds it: every option and input, its tubes.");
    m.def(
        "file_text", [](const std::string& keys) { return FileJson(CaseOf(keys)).dump(2) + '\n'; },
        arg("keys"), "The case file's text, as the window saves it.");
    m.def(
        "load",
        [](const std::string& path) {
            // The file's case and its tubes, if it has any, are wrapped as a GivenCase and written
            // out as keys.
            const CaseFileContents file = ReadCaseFileContents(path);
            return ToPython(FileJson({file.sg, file.geometry}));
        },
        arg("path"), "The case a file holds, as the window opens it, as a whole case's keys.");
    m.def("calculate", Calculate, arg("keys"));
    m.def("diagram", DiagramOf, arg("keys"), arg("points"), arg("sizing"));
    m.def("size", SizeOf, arg("keys"));
    m.def("study", Study, arg("keys"), arg("names"), arg("columns"), arg("targets"),
          arg("threads"));
    m.def("solve", SolveFor, arg("keys"), arg("vary"), arg("bracket"), arg("target"), arg("value"));
    m.def("threads", StudyThreads, "The machine's hardware threads, at least 1.");
}

}  // namespace orvanta::python
