/*
 * Runs parameter studies, one case per value, and writes their rows as CSV. ParseSweepRange turns
 * FIELD=START:STOP:STEP into a start, a step and a count. Steps computes one row: the balance
 * alone, or the evaluation plus sizing when StudySizing gives tubes. RunStudy runs the steps in
 * turn, or spreads them over worker threads through SharedSteps. In SharedSteps the calling thread
 * only collects the finished rows in order and asks keepGoing.
 */
#include "case/study.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>

#include "case/case_file.h"
#include "case/case_outcome.h"
#include "case/case_sizing.h"
#include "common/csv.h"
#include "common/format.h"
#include "common/input_integer.h"
#include "common/user_text.h"

namespace orvanta {
namespace {

// Every refusal here is tagged as being about the vary argument.
ArgumentError Refused(const std::string& why) {
    return ArgumentError(ArgumentError::Of::Vary, why);
}

// An integer input's range also takes the integer forms ("$A", "0x10"); a
// real that is not whole is read as a real, to be refused as such below.
double RangeNumber(std::string_view text, const char* what, bool integer) {
    // The integer reader's conversion error is dropped, so the same text is read again as a real.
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
    // The colons are looked for only after the '=', so any ':' before it stays in the name.
    const auto colon1 = vary.find(':', equals == std::string_view::npos ? 0 : equals);
    const auto colon2 = colon1 == std::string_view::npos ? colon1 : vary.find(':', colon1 + 1);
    if (equals == std::string_view::npos || colon2 == std::string_view::npos)
        throw ArgumentError(ArgumentError::Of::Vary,
                            UserText(vary) + ": expected FIELD=START:STOP:STEP", true);
    const std::string name(vary.substr(0, equals));
    const std::optional<StudyInput> input = FindStudyInput(name);
    if (!input) throw Refused("\"" + UserText(name) + "\" is not a numeric input of the case");
    SweepRange s{*input, 0, 0, 0};
    const bool integer = input->wholeNumbers();
    // START is the text between '=' and the first colon. STEP is all of the text after the second
    // colon.
    s.start = RangeNumber(vary.substr(equals + 1, colon1 - equals - 1), "START", integer);
    const double stop = RangeNumber(vary.substr(colon1 + 1, colon2 - colon1 - 1), "STOP", integer);
    s.step = RangeNumber(vary.substr(colon2 + 1), "STEP", integer);
    // A zero step is refused before it is used as a divisor.
    if (s.step == 0) throw Refused("STEP is zero");
    // For example, "Kz=1:5:2" gives start 1, stop 5 and step 2. The span is (5-1)/2 = 2 and count
    // = floor(2+1e-9)+1 = 3, so the values are 1, 3 and 5.
    const double span = (stop - s.start) / s.step;
    // The negated test refuses a NaN span as well as a negative one, such as start 5, stop 1, step
    // 1.
    if (!(span >= 0)) throw Refused("STEP does not lead from START to STOP");
    // The span is checked before count is formed from it.
    if (span >= static_cast<double>(kMaxSweepSteps)) throw Refused("more than 10000000 steps");
    // A stop that the steps reach within rounding is included.
    s.count = static_cast<long long>(std::floor(span + 1e-9)) + 1;
    // Only the start, the step and the last value are checked. When the start and step are whole,
    // the values between are whole too and lie between the two ends.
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

// The case's own geometry comes first. The defaults are used when sizing is asked for or a
// geometry key is varied. With neither, every step runs the balance only.
std::optional<Geometry> StudySizing(const StudyBase& base, const StudyInput& vary) {
    if (base.geometry) return base.geometry;
    if (base.sizingAsked || vary.geometryKey() != nullptr) return DefaultGeometry();
    return std::nullopt;
}

namespace {

// A study's steps with the tubes they are sized with, if they are.
class Steps {
public:
    // The sizing decision is made once for all steps. base is held by reference, so it must
    // outlive the Steps object.
    Steps(const StudyBase& base, const StudyInput& vary)
        : base_(base), vary_(vary), sizing_(StudySizing(base, vary)) {}

    // Each call starts from a fresh copy of the base case, so calls share no state. SharedSteps
    // relies on this when it runs them on several threads.
    StudyRow At(double value) const {
        SgCase start = base_.sg;
        if (!sizing_) {
            // A study that varies a geometry key always sizes.
            SetInput(start, *vary_.input(), value);
            CaseOutcome outcome = EvaluateBalance(start);
            return {value, std::move(outcome.failure), std::move(outcome.calculated)};
        }
        // The geometry is copied per step, so setting a geometry key changes this step's tubes and
        // not sizing_.
        Geometry geometry = *sizing_;
        vary_.set(start, geometry, value);
        CaseOutcome outcome = Evaluate(start);
        // After a balance failure no sizing is tried, and the row's sizing and sizingFailure stay
        // empty.
        CaseSizing sized = outcome.failure ? CaseSizing{} : SizeOutcome(outcome, geometry);
        return {value, std::move(outcome.failure), std::move(outcome.calculated),
                std::move(sized.sizing), std::move(sized.failure)};
    }

private:
    const StudyBase& base_;
    const StudyInput vary_;
    const std::optional<Geometry> sizing_;
};

// keepGoing is asked before every step, the first time with 0; a false keeps the rows made so far.
std::vector<StudyRow> RunInTurn(const Steps& steps, const std::vector<double>& values,
                                const std::function<bool(std::size_t done)>& keepGoing) {
    std::vector<StudyRow> rows;
    rows.reserve(values.size());
    for (const double value : values) {
        if (keepGoing && !keepGoing(rows.size())) break;
        rows.push_back(steps.At(value));
    }
    return rows;
}

// Below this many steps a thread of their own costs more than it saves.
constexpr std::size_t kStepsPerThread = 16;
// How far the steps may run ahead of the rows collected in order.
constexpr std::size_t kStepsAhead = 64;

// The steps shared out over the threads, each step a pure function of its
// value, so the rows are those of a run in turn. The calling thread only
// collects: it asks keepGoing with the number of rows done in step order
// from the start, and a false keeps that many.
class SharedSteps {
public:
    // There is one row slot and one done flag per value, filled in whatever order the workers
    // finish.
    SharedSteps(const Steps& steps, const std::vector<double>& values)
        : steps_(steps), values_(values), rows_(values.size()), done_(values.size()) {}

    std::vector<StudyRow> Run(unsigned threads,
                              const std::function<bool(std::size_t done)>& keepGoing) {
        std::vector<std::thread> workers;
        // The workers capture this, so they are all joined below before the object can go away.
        for (unsigned i = 0; i < threads; ++i) workers.emplace_back([this] { Work(); });
        std::size_t kept = Collect(threads, keepGoing);
        for (std::thread& w : workers) w.join();
        // The first exception a step threw is rethrown only after the join. No row is read before
        // that check, so an empty row left by a failed step is never dereferenced.
        if (failure_) std::rethrow_exception(failure_);
        std::vector<StudyRow> rows;
        rows.reserve(kept);
        for (std::size_t i = 0; i < kept; ++i) rows.push_back(std::move(*rows_[i]));
        return rows;
    }

private:
    void Work() {
        for (;;) {
            // fetch_add hands each index to exactly one worker, in increasing order.
            const std::size_t i = next_.fetch_add(1);
            if (i >= values_.size() || stop_.load()) break;
            {
                // No step runs more than kStepsAhead beyond the rows collected,
                // so that a stop asked for ends the study soon.
                std::unique_lock lock(mutex_);
                // For example, with 10 rows collected, steps up to index 73 may run, and step 74
                // waits until row 10 is collected.
                collected_.wait(lock, [&] { return i < collectedRows_ + kStepsAhead || stop_; });
                if (stop_) break;
            }
            std::optional<StudyRow> row;
            try {
                row = steps_.At(values_[i]);
            } catch (...) {
                const std::lock_guard lock(mutex_);
                if (!failure_) failure_ = std::current_exception();
                stop_ = true;
                collected_.notify_all();
            }
            // A failed step still marks its slot done, with an empty row, so the collector can
            // move past it and see the stop.
            const std::lock_guard lock(mutex_);
            rows_[i] = std::move(row);
            done_[i] = true;
            changed_.notify_one();
        }
        const std::lock_guard lock(mutex_);
        // finished_ lets the collector stop waiting when the workers have quit before every row
        // was done, as after a thrown step.
        ++finished_;
        changed_.notify_one();
    }

    // prefix counts the leading rows that are done. Publishing it as collectedRows_ releases
    // workers held back by the kStepsAhead limit.
    std::size_t Collect(unsigned threads, const std::function<bool(std::size_t)>& keepGoing) {
        std::unique_lock lock(mutex_);
        std::size_t prefix = 0;
        for (;;) {
            changed_.wait(lock, [&] {
                // The collector wakes when the next row in order is done, or when all workers have
                // ended.
                return (prefix < done_.size() && done_[prefix]) || finished_ == threads;
            });
            while (prefix < done_.size() && done_[prefix]) ++prefix;
            collectedRows_ = prefix;
            collected_.notify_all();
            // A stop or all workers finished can end collection with prefix short of the full
            // count.
            if (prefix == done_.size() || finished_ == threads || stop_) return prefix;
            if (!keepGoing) continue;
            // keepGoing runs without the lock, so the workers keep going while it decides.
            lock.unlock();
            const bool go = keepGoing(prefix);
            lock.lock();
            if (!go) {
                // Setting stop_ and notifying wakes the held-back workers, which then break out.
                stop_ = true;
                collected_.notify_all();
                return prefix;
            }
        }
    }

    const Steps& steps_;
    const std::vector<double>& values_;
    std::vector<std::optional<StudyRow>> rows_;
    // vector<bool> packs its flags into shared words, so every access to them is made under
    // mutex_.
    std::vector<bool> done_;
    std::atomic<std::size_t> next_{0};
    // stop_ is read without the lock in Work, and written under mutex_ so that the waits see it.
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::condition_variable collected_;
    // This is written by the collector and read by the workers under mutex_.
    std::size_t collectedRows_ = 0;
    unsigned finished_ = 0;
    std::exception_ptr failure_;
};

}  // namespace

// A single step takes the same path as each row of a study.
StudyRow StudyStep(const StudyBase& base, const StudyInput& vary, double value) {
    return Steps(base, vary).At(value);
}

unsigned StudyThreads() {
    // hardware_concurrency may return 0, and max lifts that to 1.
    return std::max(1u, std::thread::hardware_concurrency());
}

std::vector<StudyRow> RunStudy(const StudyBase& base, const StudyInput& vary,
                               const std::vector<double>& values,
                               const std::function<bool(std::size_t done)>& keepGoing,
                               unsigned threads) {
    // At most one thread per kStepsPerThread values. For example, 100 values with 8 threads give 6
    // threads, and fewer than 32 values run in turn.
    threads =
        static_cast<unsigned>(std::min<std::size_t>(threads, values.size() / kStepsPerThread));
    const Steps steps(base, vary);
    if (threads <= 1) return RunInTurn(steps, values, keepGoing);
    // This matches the first call RunInTurn makes before its first step.
    if (keepGoing && !keepGoing(0)) return {};
    return SharedSteps(steps, values).Run(threads, keepGoing);
}

std::optional<double> StudyRowValue(const StudyRow& row, const StudyTarget& target) {
    if (row.failure) return std::nullopt;
    // The sizing pointer is null when the row has no sizing.
    return target.valueIn(row.result, row.sizing ? &*row.sizing : nullptr);
}

std::optional<std::string> StudyRowError(const StudyRow& row) {
    // A balance stop comes first; a sizing stop exists only when the balance went through.
    if (row.failure) return row.failure->message;
    if (row.sizingFailure)
        return std::string(row.sizingFailure->kind) + ": " + row.sizingFailure->message;
    return std::nullopt;
}

StudyColumns StudyColumnsOf(const SgCase& sg, bool sizes) {
    return {ResultsWritten(sg.EvaporatorKind, sg.SectionSet),
            sizes ? SizedTargets(sg) : std::vector<SizingTarget>{}};
}

// The column order here must match AppendStudyCsvRow: the varied name, the written results in
// kResultFields order, the sized targets, then error.
std::string StudyCsvHeader(const StudyInput& vary, const StudyColumns& columns) {
    std::string text = vary.name();
    for (const ResultField& field : kResultFields)
        if (IsWritten(field, columns.written)) text += std::string(",") + field.name;
    for (const SizingTarget& target : columns.sized) text += "," + StudyTarget(target).name();
    return text + ",error\n";
}

void AppendStudyCsvRow(std::string& text, const StudyRow& row, const StudyColumns& columns) {
    text += FormatShortest(row.value);
    for (const ResultField& field : kResultFields) {
        if (!IsWritten(field, columns.written)) continue;
        text += ',';
        // A failed row keeps its commas, with empty cells, so later columns stay aligned.
        if (!row.failure) text += FormatShortest(row.result.*field.value);
    }
    for (const SizingTarget& target : columns.sized) {
        text += ',';
        if (const std::optional<double> v = StudyRowValue(row, target)) text += FormatShortest(*v);
    }
    text += ',';
    // CsvCell is applied because the error text may hold commas or quotes.
    if (const std::optional<std::string> error = StudyRowError(row)) text += CsvCell(*error);
    text += '\n';
}

}  // namespace orvanta
