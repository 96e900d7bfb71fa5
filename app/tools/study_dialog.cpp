/*
 * Runs a parameter study in a dialog. The user picks an input, types its values and chooses up to
 * four results, and Run parses the values, builds a StudyBase from the case and geometry and hands
 * it to a StudyWorker moved onto a new QThread. The worker's progress and finished signals come
 * back to this object; finishStudy joins the thread, takes the rows, deletes worker and thread and
 * draws the chart and table. A non-null thread_ is the running state, and setIdle enables the
 * controls to match. Closing or destroying the dialog cancels a running study and blocks until its
 * thread has ended.
 */
#include "app/tools/study_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/report/write_whole.h"
#include "app/tools/study_chart.h"
#include "app/tools/study_fields.h"
#include "balance/results_written.h"
#include "case/case_file.h"
#include "case/study_values.h"

namespace orvanta {
namespace {

QString DefaultFileChooser(QWidget* parent) {
    return QFileDialog::getSaveFileName(parent, "Export the study", "study.csv",
                                        "CSV files (*.csv);;All files (*)");
}

}  // namespace

StudyDialog::StudyDialog(const SgCase& sg, QWidget* parent)
    : QDialog(parent), case_(sg), chooseFile_(DefaultFileChooser) {
    setObjectName("studyDialog");
    setWindowTitle("Parameter study");
    buildControls();
    showCurrentValue();
    // Starts idle with no study, so Export stays disabled until a study has run.
    setIdle(true);
    resize(960, 720);
}

void StudyDialog::setDigits(int digits) {
    digits_ = digits;
    showCurrentValue();
}

StudyDialog::~StudyDialog() {
    // A running study is cancelled and its thread waited for here, so the thread never outlives
    // the dialog.
    stopStudy();
}

void StudyDialog::buildControls() {
    inputCombo_ = new QComboBox;
    inputCombo_->setObjectName("inputCombo");
    AddInputItems(*inputCombo_, OfferedInputs(case_, true));
    // Each change of input shows that input's current value beside the values field.
    connect(inputCombo_, &QComboBox::currentIndexChanged, this, &StudyDialog::showCurrentValue);

    valuesEdit_ = new QLineEdit;
    valuesEdit_->setObjectName("valuesEdit");
    valuesEdit_->setPlaceholderText("START:STOP:STEP, or values: 200; 215,5; 230");
    currentLabel_ = new QLabel;
    currentLabel_->setObjectName("currentLabel");
    auto* valuesRow = new QHBoxLayout;
    valuesRow->addWidget(valuesEdit_, 1);
    valuesRow->addWidget(currentLabel_);

    auto* resultsGrid = new QGridLayout;
    const std::vector<StudyTarget> offered = OfferedTargets(case_);
    for (int i = 0; i < kFollowedResults; ++i) {
        auto* combo = new QComboBox;
        combo->setObjectName(QString("resultCombo%1").arg(i));
        // Data -1 marks the "—" choice: TargetOfItem gives none for it, and ReplaceItems keeps it
        // when the offered results change.
        combo->addItem("—", -1);
        AddResultItems(*combo, offered);
        // Only the first box starts on a result, the first one offered, at index 1 past the "—".
        if (i == 0 && !offered.empty()) combo->setCurrentIndex(1);
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            // Another result redraws the finished rows at once; while a study runs, finishStudy
            // does the drawing.
            if (!isRunning() && studied_) showRows();
        });
        // Four boxes in two columns: boxes 0 and 1 on the first row, 2 and 3 on the second.
        resultsGrid->addWidget(combo, i / 2, i % 2);
        resultCombos_[static_cast<std::size_t>(i)] = combo;
    }

    auto* form = new QFormLayout;
    form->addRow("Input:", inputCombo_);
    form->addRow("Values:", valuesRow);
    form->addRow("Results:", resultsGrid);

    runButton_ = new QPushButton("Run");
    runButton_->setObjectName("runButton");
    runButton_->setDefault(true);
    cancelButton_ = new QPushButton("Cancel");
    cancelButton_->setObjectName("cancelButton");
    exportButton_ = new QPushButton("Export CSV…");
    exportButton_->setObjectName("exportButton");
    auto* closeButton = new QPushButton("Close");
    closeButton->setObjectName("closeButton");
    // Close never takes the default role when it has focus, so Enter keeps pressing Run.
    closeButton->setAutoDefault(false);
    progress_ = new QProgressBar;
    progress_->setObjectName("progressBar");
    // A range of 0 to 1 at 0 shows an empty bar until start sets the step count.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    connect(runButton_, &QPushButton::clicked, this, &StudyDialog::start);
    connect(cancelButton_, &QPushButton::clicked, this, &StudyDialog::cancel);
    connect(exportButton_, &QPushButton::clicked, this, &StudyDialog::exportCsv);
    connect(closeButton, &QPushButton::clicked, this, &StudyDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(runButton_);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(progress_, 1);
    buttons->addWidget(exportButton_);
    buttons->addWidget(closeButton);

    status_ = new QLabel;
    status_->setObjectName("statusLabel");
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    chartView_ = new QChartView;
    chartView_->setObjectName("chartView");
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->chart()->legend()->setAlignment(Qt::AlignBottom);
    chartView_->chart()->setMargins(QMargins(4, 4, 4, 4));
    chartView_->setMinimumHeight(240);

    table_ = new QTableWidget;
    table_->setObjectName("table");
    table_->verticalHeader()->setVisible(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(chartView_);
    splitter->addWidget(table_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(status_);
    layout->addWidget(splitter, 1);
}

void StudyDialog::setCase(const SgCase& sg) {
    case_ = sg;
    // ReplaceInputItems keeps the current choice where the new list still has it and emits no
    // signal, hence the explicit showCurrentValue.
    ReplaceInputItems(*inputCombo_, OfferedInputs(case_, true));
    const std::vector<StudyTarget> offered = OfferedTargets(case_);
    for (QComboBox* combo : resultCombos_) ReplaceResultItems(*combo, offered);
    showCurrentValue();
}

void StudyDialog::setTubeGeometry(std::optional<Geometry> geometry) {
    geometry_ = std::move(geometry);
    showCurrentValue();
}

std::optional<StudyInput> StudyDialog::chosenInput() const {
    if (inputCombo_->currentIndex() < 0) return std::nullopt;
    return InputOfItem(inputCombo_->currentData());
}

void StudyDialog::showCurrentValue() {
    const std::optional<StudyInput> input = chosenInput();
    if (!input) return;
    // Without geometry of the case's own, the value is read from the default geometry.
    const double value = input->valueIn(case_, geometry_.value_or(DefaultGeometry()));
    QString text = "now " + ShownNumber(value, digits_);
    if (*input->unit() != '\0') text += " " + QString::fromUtf8(input->unit());
    currentLabel_->setText(text);
}

StudySettings StudyDialog::settings() const {
    StudySettings study;
    if (const std::optional<StudyInput> input = chosenInput())
        study.input = QString::fromStdString(input->name());
    study.values = valuesEdit_->text();
    for (const QComboBox* combo : resultCombos_) {
        const std::optional<StudyTarget> target = TargetOfItem(combo->currentData());
        // One entry per box in box order, empty for "—", so each box gets its own choice back when
        // the settings are applied.
        study.results << (target ? QString::fromStdString(target->name()) : QString());
    }
    return study;
}

void StudyDialog::applySettings(const StudySettings& study) {
    // An input name the case does not offer matches no item and leaves the box unchanged.
    for (int i = 0; i < inputCombo_->count(); ++i) {
        const std::optional<StudyInput> input = InputOfItem(inputCombo_->itemData(i));
        if (input && study.input == QString::fromStdString(input->name()))
            inputCombo_->setCurrentIndex(i);
    }
    valuesEdit_->setText(study.values);
    for (std::size_t box = 0; box < resultCombos_.size() && box < std::size_t(study.results.size());
         ++box) {
        QComboBox* combo = resultCombos_[box];
        const QString& name = study.results[static_cast<qsizetype>(box)];
        for (int i = 0; i < combo->count(); ++i) {
            const std::optional<StudyTarget> target = TargetOfItem(combo->itemData(i));
            // An empty saved name selects the "—" item, whose data gives no target.
            if (!target ? name.isEmpty() : name == QString::fromStdString(target->name()))
                combo->setCurrentIndex(i);
        }
    }
}

std::vector<StudyTarget> StudyDialog::followedResults() const {
    std::vector<StudyTarget> followed;
    for (const QComboBox* combo : resultCombos_) {
        const std::optional<StudyTarget> target = TargetOfItem(combo->currentData());
        // Duplicates and "—" are dropped, and the first place is kept: boxes A, —, A, B follow A,
        // then B.
        if (target && std::find(followed.begin(), followed.end(), *target) == followed.end())
            followed.push_back(*target);
    }
    return followed;
}

void StudyDialog::setIdle(bool idle) {
    runButton_->setEnabled(idle);
    inputCombo_->setEnabled(idle);
    valuesEdit_->setEnabled(idle);
    cancelButton_->setEnabled(!idle);
    // Export needs a finished study and no run in progress.
    exportButton_->setEnabled(idle && studied_.has_value());
}

void StudyDialog::start() {
    const std::optional<StudyInput> field = chosenInput();
    // One study at a time; with no input chosen, nothing starts.
    if (isRunning() || !field) return;
    std::vector<double> values;
    try {
        values = ParseStudyValues(*field, valuesEdit_->text().toStdString(), DecimalMark());
    } catch (const CaseError& e) {
        status_->setText(QString("Values: ") + QString::fromStdString(e.what()));
        return;
    }
    const std::vector<StudyTarget> followed = followedResults();
    const bool sizingFollowed =
        std::any_of(followed.begin(), followed.end(),
                    [](const StudyTarget& t) { return t.sizing() != nullptr; });
    // The base is told whether a sizing number is followed, so that the steps are sized in that
    // case too.
    StudyBase base(case_, geometry_, sizingFollowed);
    studied_ = *field;
    // Whether the steps are sized decides the CSV columns in csvText.
    sized_ = StudySizing(base, *field).has_value();
    rows_.clear();
    asked_ = static_cast<long long>(values.size());
    progress_->setRange(0, static_cast<int>(asked_));
    progress_->setValue(0);
    status_->setText(QString("Running %1 steps…").arg(asked_));

    // Each study gets a new number; the lambdas below capture it and ignore a signal whose number
    // is not the current study's.
    const int run = ++run_;
    thread_ = new QThread(this);
    // Created without a parent, as moveToThread requires; finishStudy deletes it.
    worker_ = new StudyWorker(std::move(base), *field, std::move(values));
    worker_->moveToThread(thread_);
    // run executes on the new thread once it starts, and the worker's signals reach the lambdas
    // here on the dialog's thread.
    connect(thread_, &QThread::started, worker_, &StudyWorker::run);
    connect(worker_, &StudyWorker::progress, this, [this, run](qlonglong done, qlonglong) {
        if (run == run_ && isRunning()) progress_->setValue(static_cast<int>(done));
    });
    connect(worker_, &StudyWorker::finished, this, [this, run](bool cancelled) {
        if (run == run_ && isRunning()) finishStudy(cancelled);
    });
    setIdle(false);
    // Drawn now with no rows, which clears the last study's chart and table.
    showRows();
    thread_->start();
}

void StudyDialog::cancel() {
    // Only asks the worker to stop; the study then ends through its finished signal and
    // finishStudy.
    if (worker_ != nullptr) worker_->cancel();
}

void StudyDialog::finishStudy(bool cancelled, bool closing) {
    // The thread is quit and joined before the rows are taken, so the worker no longer touches
    // them.
    thread_->quit();
    thread_->wait();
    rows_ = std::move(worker_->rows());
    delete worker_;
    worker_ = nullptr;
    delete thread_;
    thread_ = nullptr;

    const auto failed = std::count_if(rows_.begin(), rows_.end(),
                                      [](const StudyRow& row) { return row.failure.has_value(); });
    // For example, 3 rows of 10 asked, one of them failed, gives "Cancelled after 3 of 10 steps, 1
    // failed."
    QString text = cancelled
                       ? QString("Cancelled after %1 of %2 steps").arg(rows_.size()).arg(asked_)
                       : QString("%1 steps").arg(rows_.size());
    if (failed > 0) text += QString(", %1 failed").arg(failed);
    status_->setText(text + ".");
    progress_->setValue(static_cast<int>(rows_.size()));
    setIdle(true);
    // While closing, nothing is drawn and studyFinished is not emitted.
    if (closing) return;
    showRows();
    emit studyFinished();
}

void StudyDialog::stopStudy() {
    if (!isRunning()) return;
    // The worker is told to cancel before finishStudy blocks waiting on its thread.
    worker_->cancel();
    // Closing: the rows are kept but not drawn.
    finishStudy(true, true);
}

void StudyDialog::done(int result) {
    // Close, Escape and accept all pass through here, so no study runs on after the dialog closes.
    stopStudy();
    QDialog::done(result);
}

void StudyDialog::showRows() {
    if (!studied_) return;
    const std::vector<StudyTarget> followed = followedResults();
    ShowStudyChart(*chartView_->chart(), *studied_, rows_, followed);
    ShowStudyTable(*table_, *studied_, rows_, followed, digits_);
}

std::string StudyDialog::csvText() const {
    if (!studied_) return {};
    // The columns depend on the case held now and on whether the study's steps were sized.
    const StudyColumns columns = StudyColumnsOf(case_, sized_);
    std::string text = StudyCsvHeader(*studied_, columns);
    for (const StudyRow& row : rows_) AppendStudyCsvRow(text, row, columns);
    return text;
}

void StudyDialog::exportCsv() {
    if (isRunning() || !studied_) return;
    const QString path = chooseFile_(this);
    // An empty path, as from a cancelled file dialog, writes nothing.
    if (path.isEmpty()) return;
    const std::string text = csvText();
    const QString error =
        WriteWhole(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    if (!error.isEmpty()) {
        status_->setText(error);
        return;
    }
    status_->setText("Saved " + QString::number(rows_.size()) + " rows to " + path + ".");
}

}  // namespace orvanta
