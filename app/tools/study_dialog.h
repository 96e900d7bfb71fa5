// A parameter study of the window's case: one input or geometry key stepped
// over a range or a list of values, up to four results or sizing numbers
// followed on a chart and in a table, and the rows exported as the
// calculator's sweep CSV. The steps are sized as a sweep sizes them, and also
// when a sizing number is followed as Run is pressed. The study runs on a
// thread of its own; closing the dialog cancels it and waits for it.
#pragma once

#include <QChartView>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tools/study_settings.h"
#include "app/tools/study_worker.h"
#include "case/case_schema.h"
#include "case/sg_case.h"
#include "case/study.h"
#include "case/study_input.h"
#include "case/study_target.h"
#include "common/number_text.h"
#include "sizing/geometry.h"

namespace orvanta {

class StudyDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFollowedResults = 4;

    // Where Export CSV writes; an empty path writes nothing. Tests inject one.
    using FileChooser = std::function<QString(QWidget* parent)>;

    // sg: the case as the window holds it after reading its inputs.
    explicit StudyDialog(const SgCase& sg, QWidget* parent = nullptr);
    ~StudyDialog() override;
    // View ▸ Digits of the window: the numbers shown, not the values taken.
    void setDigits(int digits);

    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    // The case's own tube geometry, none for the defaults; for the next Run.
    void setTubeGeometry(std::optional<Geometry> geometry);

    // The window's case again, its options changed: the inputs and results
    // offered follow it, each choice kept where it is still offered. A study
    // that runs keeps the case it started on.
    void setCase(const SgCase& sg);

    // The input, the values and the results as set now.
    StudySettings settings() const;
    // Sets them again where the case offers them; an input or a result it does
    // not offer leaves that box as it is.
    void applySettings(const StudySettings& study);

    bool isRunning() const { return thread_ != nullptr; }
    const std::vector<StudyRow>& rows() const { return rows_; }

    // The rows done as `orvanta-calc sweep --format csv` writes them.
    std::string csvText() const;

public slots:
    void start();
    void cancel();
    void exportCsv();

    // Also on closing: the study is cancelled and its thread waited for.
    void done(int result) override;

signals:
    // The study ended, every value done or cancelled; the rows are shown.
    void studyFinished();

private:
    void buildControls();
    void showCurrentValue();
    void finishStudy(bool cancelled, bool closing = false);
    void stopStudy();
    void showRows();
    std::vector<StudyTarget> followedResults() const;
    std::optional<StudyInput> chosenInput() const;
    void setIdle(bool idle);

    SgCase case_;
    std::optional<Geometry> geometry_;
    int digits_ = kFullDigits;
    FileChooser chooseFile_;

    QComboBox* inputCombo_ = nullptr;
    QLineEdit* valuesEdit_ = nullptr;
    QLabel* currentLabel_ = nullptr;
    std::array<QComboBox*, kFollowedResults> resultCombos_{};
    QPushButton* runButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QChartView* chartView_ = nullptr;
    QTableWidget* table_ = nullptr;

    // The study in hand, the field its rows vary and whether they are sized.
    QThread* thread_ = nullptr;
    StudyWorker* worker_ = nullptr;
    int run_ = 0;  // tells a late signal of an earlier study from the current one
    std::optional<StudyInput> studied_;
    bool sized_ = false;
    std::vector<StudyRow> rows_;
    long long asked_ = 0;
};

}  // namespace orvanta
