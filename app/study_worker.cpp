#include "app/study_worker.h"

#include <QElapsedTimer>
#include <utility>

namespace orvanta {

StudyWorker::StudyWorker(const SgCase& base, const InputField& vary, std::vector<double> values)
    : base_(base), vary_(vary), values_(std::move(values)) {}

void StudyWorker::run() {
    const auto total = static_cast<qlonglong>(values_.size());
    rows_.reserve(values_.size());
    QElapsedTimer sinceReport;
    sinceReport.start();
    for (const double value : values_) {
        if (cancelled_.load(std::memory_order_relaxed)) break;
        rows_.push_back(StudyStep(base_, vary_, value));
        if (sinceReport.elapsed() >= kProgressInterval.count()) {
            emit progress(static_cast<qlonglong>(rows_.size()), total);
            sinceReport.restart();
        }
    }
    const bool cancelled = static_cast<qlonglong>(rows_.size()) < total;
    emit progress(static_cast<qlonglong>(rows_.size()), total);
    emit finished(cancelled);
}

}  // namespace orvanta
