// A study run off the GUI thread: one step per value, a cancel flag
// looked at between steps, and progress at most every kProgressInterval so
// that a long study of fast steps does not flood the GUI thread's queue.
#pragma once

#include <QObject>
#include <atomic>
#include <chrono>
#include <vector>

#include "case/case_schema.h"
#include "case/sg_case.h"
#include "case/study.h"

namespace orvanta {

class StudyWorker : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kProgressInterval{50};

    StudyWorker(StudyBase base, const StudyInput& vary, std::vector<double> values);

    // From any thread; the study ends after the step in hand.
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }

    // The rows done; for the owner once finished has arrived.
    std::vector<StudyRow>& rows() { return rows_; }

public slots:
    void run();

signals:
    void progress(qlonglong done, qlonglong total);
    // Every value done, or fewer when cancelled.
    void finished(bool cancelled);

private:
    const StudyBase base_;
    const StudyInput vary_;
    const std::vector<double> values_;
    std::vector<StudyRow> rows_;
    std::atomic<bool> cancelled_{false};
};

}  // namespace orvanta
