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
    setIdle(true);
    resize(960, 720);
}

void StudyDialog::setDigits(int digits) {
    digits_ = digits;
    showCurrentValue();
}

StudyDialog::~StudyDialog() {
    stopStudy();
}

void StudyDialog::buildControls() {
    inputCombo_ = new QComboBox;
    inputCombo_->setObjectName("inputCombo");
    AddInputItems(*inputCombo_, OfferedInputs(case_, true));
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
    const std::vector<CaseResult> written = WrittenResults(case_);
    for (int i = 0; i < kFollowedResults; ++i) {
        auto* combo = new QComboBox;
        combo->setObjectName(QString("resultCombo%1").arg(i));
        combo->addItem("—", -1);
        AddResultItems(*combo, written);
        if (i == 0 && !written.empty()) combo->setCurrentIndex(1);
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            if (!isRunning() && studied_ != nullptr) showRows();
        });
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
    closeButton->setAutoDefault(false);
    progress_ = new QProgressBar;
    progress_->setObjectName("progressBar");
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

void StudyDialog::showCurrentValue() {
    const int item = inputCombo_->currentData().toInt();
    if (inputCombo_->currentIndex() < 0) return;
    const InputField& field = InputFieldOf(static_cast<CaseInput>(item));
    const double value =
        field.real != nullptr ? case_.*field.real : static_cast<double>(case_.*field.integer);
    QString text = "now " + ShownNumber(value, digits_);
    if (*field.unit != '\0') text += " " + QString::fromUtf8(field.unit);
    currentLabel_->setText(text);
}

StudySettings StudyDialog::settings() const {
    StudySettings study;
    if (inputCombo_->currentIndex() >= 0)
        study.input = QString::fromUtf8(
            InputFieldOf(static_cast<CaseInput>(inputCombo_->currentData().toInt())).name);
    study.values = valuesEdit_->text();
    for (const QComboBox* combo : resultCombos_) {
        const int item = combo->currentData().toInt();
        study.results << (item < 0 ? QString()
                                   : QString::fromUtf8(
                                         ResultFieldOf(static_cast<CaseResult>(item)).name));
    }
    return study;
}

void StudyDialog::applySettings(const StudySettings& study) {
    for (int i = 0; i < inputCombo_->count(); ++i)
        if (study.input ==
            InputFieldOf(static_cast<CaseInput>(inputCombo_->itemData(i).toInt())).name)
            inputCombo_->setCurrentIndex(i);
    valuesEdit_->setText(study.values);
    for (std::size_t box = 0; box < resultCombos_.size() && box < std::size_t(study.results.size());
         ++box) {
        QComboBox* combo = resultCombos_[box];
        const QString& name = study.results[static_cast<qsizetype>(box)];
        for (int i = 0; i < combo->count(); ++i) {
            const int item = combo->itemData(i).toInt();
            if (item < 0 ? name.isEmpty()
                         : name == ResultFieldOf(static_cast<CaseResult>(item)).name)
                combo->setCurrentIndex(i);
        }
    }
}

std::vector<const ResultField*> StudyDialog::followedResults() const {
    std::vector<const ResultField*> followed;
    for (const QComboBox* combo : resultCombos_) {
        const int item = combo->currentData().toInt();
        if (item < 0) continue;
        const ResultField* field = &ResultFieldOf(static_cast<CaseResult>(item));
        if (std::find(followed.begin(), followed.end(), field) == followed.end())
            followed.push_back(field);
    }
    return followed;
}

void StudyDialog::setIdle(bool idle) {
    runButton_->setEnabled(idle);
    inputCombo_->setEnabled(idle);
    valuesEdit_->setEnabled(idle);
    cancelButton_->setEnabled(!idle);
    exportButton_->setEnabled(idle && studied_ != nullptr);
}

void StudyDialog::start() {
    if (isRunning() || inputCombo_->currentIndex() < 0) return;
    const InputField& field =
        InputFieldOf(static_cast<CaseInput>(inputCombo_->currentData().toInt()));
    std::vector<double> values;
    try {
        values = ParseStudyValues(field, valuesEdit_->text().toStdString(), DecimalMark());
    } catch (const CaseError& e) {
        status_->setText(QString("Values: ") + QString::fromStdString(e.what()));
        return;
    }
    studied_ = &field;
    rows_.clear();
    asked_ = static_cast<long long>(values.size());
    progress_->setRange(0, static_cast<int>(asked_));
    progress_->setValue(0);
    status_->setText(QString("Running %1 steps…").arg(asked_));

    const int run = ++run_;
    thread_ = new QThread(this);
    worker_ = new StudyWorker(case_, field, std::move(values));
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::started, worker_, &StudyWorker::run);
    connect(worker_, &StudyWorker::progress, this, [this, run](qlonglong done, qlonglong) {
        if (run == run_ && isRunning()) progress_->setValue(static_cast<int>(done));
    });
    connect(worker_, &StudyWorker::finished, this, [this, run](bool cancelled) {
        if (run == run_ && isRunning()) finishStudy(cancelled);
    });
    setIdle(false);
    showRows();
    thread_->start();
}

void StudyDialog::cancel() {
    if (worker_ != nullptr) worker_->cancel();
}

void StudyDialog::finishStudy(bool cancelled, bool closing) {
    thread_->quit();
    thread_->wait();
    rows_ = std::move(worker_->rows());
    delete worker_;
    worker_ = nullptr;
    delete thread_;
    thread_ = nullptr;

    const auto failed = std::count_if(rows_.begin(), rows_.end(),
                                      [](const StudyRow& row) { return row.failure.has_value(); });
    QString text = cancelled
                       ? QString("Cancelled after %1 of %2 steps").arg(rows_.size()).arg(asked_)
                       : QString("%1 steps").arg(rows_.size());
    if (failed > 0) text += QString(", %1 failed").arg(failed);
    status_->setText(text + ".");
    progress_->setValue(static_cast<int>(rows_.size()));
    setIdle(true);
    if (closing) return;
    showRows();
    emit studyFinished();
}

void StudyDialog::stopStudy() {
    if (!isRunning()) return;
    worker_->cancel();
    // Closing: the rows are kept but not drawn.
    finishStudy(true, true);
}

void StudyDialog::done(int result) {
    stopStudy();
    QDialog::done(result);
}

void StudyDialog::showRows() {
    if (studied_ == nullptr) return;
    const std::vector<const ResultField*> followed = followedResults();
    ShowStudyChart(*chartView_->chart(), *studied_, rows_, followed);
    ShowStudyTable(*table_, *studied_, rows_, followed, digits_);
}

std::string StudyDialog::csvText() const {
    if (studied_ == nullptr) return {};
    const ResultsMask written = ResultsWritten(case_.EvaporatorKind, case_.SectionSet);
    std::string text = StudyCsvHeader(*studied_, written);
    for (const StudyRow& row : rows_) AppendStudyCsvRow(text, row, written);
    return text;
}

void StudyDialog::exportCsv() {
    if (isRunning() || studied_ == nullptr) return;
    const QString path = chooseFile_(this);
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
