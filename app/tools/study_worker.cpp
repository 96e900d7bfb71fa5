/*
 * Runs RunStudy on the worker's thread with a callback that sends throttled progress and reads the
 * cancel flag; the rows stay in the worker for the owner, and finished tells whether the study
 * stopped short.
 */
#include "app/tools/study_worker.h"

#include <QElapsedTimer>
#include <utility>

namespace orvanta {

StudyWorker::StudyWorker(StudyBase base, const StudyInput& vary, std::vector<double> values)
    : base_(std::move(base)), vary_(vary), values_(std::move(values)) {}

void StudyWorker::run() {
    const auto total = static_cast<qlonglong>(values_.size());
    QElapsedTimer sinceReport;
    sinceReport.start();
    // Asked before each step: reports the steps done so far, then whether to go on.
    const auto keepGoing = [&](std::size_t done) {
        // No report before the first step, and none sooner than kProgressInterval after the last
        // one.
        if (done > 0 && sinceReport.elapsed() >= kProgressInterval.count()) {
            emit progress(static_cast<qlonglong>(done), total);
            sinceReport.restart();
        }
        return !cancelled_.load(std::memory_order_relaxed);
    };
    rows_ = RunStudy(base_, vary_, values_, keepGoing);
    // Fewer rows than values counts as cancelled; the last progress goes out either way, so the
    // count ends on the rows done.
    const bool cancelled = static_cast<qlonglong>(rows_.size()) < total;
    emit progress(static_cast<qlonglong>(rows_.size()), total);
    emit finished(cancelled);
}

}  // namespace orvanta
