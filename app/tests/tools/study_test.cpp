// The study dialog: its values, its chart lines broken at failures, the CSV
// it exports against the calculator's own sweep, and a long study cancelled
// or closed part way.
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLineSeries>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/tools/study_dialog.h"
#include "app/tools/study_series.h"
#include "case/case_file.h"

namespace orvanta {
namespace {

SgCase StartCaseRead() {
    return FinishCase(StartSettings());
}

// Sodium through a natural-circulation generator at 18 MPa: saturation and
// circulation water in region 3, the slowest steps there are.
SgCase Region3Case() {
    CaseSettings settings = StartSettings();
    for (const char* setting : {"EvaporatorKind=E", "Kz=20", "Apr=1", "pRT=18", "Tpw=240",
                                "Tpar=540", "TtnB=600", "TtnE=370"})
        ApplySetting(setting, settings);
    return FinishCase(settings);
}

// Looks up a child widget by object name; a missing one stops the whole run with qFatal rather
// than failing one check, since every caller dereferences the pointer it gets back.
template <typename T>
T* Part(const StudyDialog& dialog, const char* name) {
    T* part = dialog.findChild<T*>(name);
    if (part == nullptr) qFatal("the study dialog has no %s", name);
    return part;
}

// Selects the item whose data equals the given value, here an enum cast to int. On a miss,
// QVERIFY2 returns from this helper only, so the test goes on with the old selection but is
// already marked failed.
void Choose(QComboBox* combo, int data) {
    const int index = combo->findData(data);
    QVERIFY2(index >= 0, "no such item");
    combo->setCurrentIndex(index);
}

// An item of a geometry key or a sizing number, by its name.
void ChooseNamed(QComboBox* combo, const QString& name) {
    const int index = combo->findData(name);
    QVERIFY2(index >= 0, qPrintable(name));
    combo->setCurrentIndex(index);
}

// Runs a study through the dialog's own controls and waits for its end.
void RunStudyIn(StudyDialog& dialog, CaseInput input, const QString& values) {
    // The item data of inputCombo is the CaseInput value, so the study steps the chosen input over
    // the values in the text.
    Choose(Part<QComboBox>(dialog, "inputCombo"), static_cast<int>(input));
    Part<QLineEdit>(dialog, "valuesEdit")->setText(values);
    // The spy is made before the click because a short study may finish inside click() itself;
    // count() == 1 catches that case, and wait() covers a study still running.
    QSignalSpy finished(&dialog, &StudyDialog::studyFinished);
    Part<QPushButton>(dialog, "runButton")->click();
    QVERIFY(finished.count() == 1 || finished.wait(60000));
}

// What `orvanta-calc sweep --default --vary VARY --format FORMAT` prints.
QByteArray CalculatorSweep(const QString& vary, const QString& format = "csv") {
    // ORVANTA_CALC is the calculator's path. A timeout or a nonzero exit aborts the test, so a
    // broken calculator is never compared as if it were an empty output.
    QProcess calc;
    calc.start(ORVANTA_CALC, {"sweep", "--default", "--vary", vary, "--format", format});
    if (!calc.waitForFinished(60000) || calc.exitCode() != 0)
        qFatal("orvanta-calc sweep %s failed", qPrintable(vary));
    return calc.readAllStandardOutput();
}

// The calculator's one step at VARY=START:START:1.
QJsonObject CalculatorStep(const QString& vary) {
    // With JSON output a sweep of one step is an object whose "steps" array holds that step's
    // results or its error. A parse failure yields an empty object and so empty fields.
    const QJsonDocument json = QJsonDocument::fromJson(CalculatorSweep(vary, "json"));
    return json.object()["steps"].toArray()[0].toObject();
}

QByteArray ExportedCsv(StudyDialog& dialog) {
    // The temporary directory and the written file are removed when this returns, after the bytes
    // are read.
    QTemporaryDir dir;
    const QString path = dir.filePath("study.csv");
    // Replaces the save dialog with a chooser that always answers this path, so the click writes
    // without asking.
    dialog.setFileChooser([&path](QWidget*) { return path; });
    Part<QPushButton>(dialog, "exportButton")->click();
    QFile file(path);
    // A marker text that can never equal a CSV, so a missing file shows up as a readable mismatch.
    if (!file.open(QIODevice::ReadOnly)) return "(nothing written)";
    return file.readAll();
}

// A successful step with no failure; only Gtn is set and the other results keep their defaults.
StudyRow Row(double value, double Gtn) {
    StudyRow row{value, std::nullopt, {}};
    row.result.Gtn = Gtn;
    return row;
}

// A failed step carries a CaseFailure and default results, so it should give no point on any line.
StudyRow Failed(double value) {
    return {value, CaseFailure{"calc", "no", StopCode::SectionTemperatures}, {}};
}

// The chart holds one line series per unbroken run of steps, so a result broken by failures
// appears under its name more than once.
QList<QLineSeries*> LinesNamed(const StudyDialog& dialog, const QString& name) {
    QList<QLineSeries*> lines;
    for (QAbstractSeries* series : Part<QChartView>(dialog, "chartView")->chart()->series())
        if (series->name() == name) lines << qobject_cast<QLineSeries*>(series);
    return lines;
}

}  // namespace

class StudyTest : public QObject {
    Q_OBJECT
private slots:
    // Trace: the failure at 0 opens no empty segment, 1 and 2 form one, 3 closes it, 4 stands
    // alone, the two failures at 5 and 6 leave no empty segment between them, and 7 starts the
    // last. A study made only of failures, or an empty one, gives no segments.
    void seriesBreakAtFailedSteps() {
        const ResultField& Gtn = ResultFieldOf(CaseResult::Gtn);
        const std::vector<StudyRow> rows = {Failed(0),  Row(1, 10), Row(2, 20), Failed(3),
                                            Row(4, 40), Failed(5),  Failed(6),  Row(7, 70)};
        const std::vector<QList<QPointF>> segments = SeriesSegments(rows, Gtn);
        const std::vector<QList<QPointF>> expected = {{{1, 10}, {2, 20}}, {{4, 40}}, {{7, 70}}};
        QCOMPARE(segments, expected);
        QVERIFY(SeriesSegments({Failed(1), Failed(2)}, Gtn).empty());
        QVERIFY(SeriesSegments({}, Gtn).empty());
    }

    // The same steps as the calculator, with and without failing ones.
    void exportsTheCalculatorsSweepCsv() {
        // Ranges are START:END:STEP with END included: 200:260:5 gives 13 steps, 150:330:15 gives
        // 13, and 50:400:50 gives 8.
        const std::pair<CaseInput, const char*> studies[] = {
            {CaseInput::Tpw, "200:260:5"},
            {CaseInput::TtnE, "150:330:15"},
            {CaseInput::D, "50:400:50"},
        };
        for (const auto& [input, range] : studies) {
            StudyDialog dialog(StartCaseRead());
            RunStudyIn(dialog, input, range);
            // Gives the calculator's form, e.g. "Tpw=200:260:5", so the two exports must match
            // byte for byte.
            const QString vary = QString(InputFieldOf(input).name) + "=" + range;
            QCOMPARE(ExportedCsv(dialog), CalculatorSweep(vary));
        }
    }

    // A geometry key stepped: sized as the calculator sizes it, a refused
    // pitch a gap in the surface's line; a sizing number followed sizes a
    // study of an input.
    void studiesTheGeometryAndTheSizing() {
        StudyDialog dialog(StartCaseRead());
        ChooseNamed(Part<QComboBox>(dialog, "resultCombo0"), "size.total.area");
        ChooseNamed(Part<QComboBox>(dialog, "inputCombo"), "geometry.evaporator.pitch");
        // The label shows the case's current value of the chosen input before any study runs.
        QCOMPARE(Part<QLabel>(dialog, "currentLabel")->text(), QString("now 1.5"));
        // Three pitches: 1, 1.25 and 1.5.
        Part<QLineEdit>(dialog, "valuesEdit")->setText("1:1.5:0.25");
        QSignalSpy finished(&dialog, &StudyDialog::studyFinished);
        Part<QPushButton>(dialog, "runButton")->click();
        QVERIFY(finished.count() == 1 || finished.wait(60000));
        QCOMPARE(ExportedCsv(dialog), CalculatorSweep("geometry.evaporator.pitch=1:1.5:0.25"));
        const QList<QLineSeries*> lines = LinesNamed(dialog, "size.total.area, m2");
        QCOMPARE(lines.size(), 1);
        // One line of two points out of three steps means the refused pitch is the first or the
        // last; a refused middle pitch would split the line in two.
        QCOMPARE(lines[0]->count(), 2);

        // A sizing number followed while an ordinary input is stepped: 200:220:20 gives the two
        // steps 200 and 220, and both are sized.
        StudyDialog byTpw(StartCaseRead());
        ChooseNamed(Part<QComboBox>(byTpw, "resultCombo1"), "size.evaporator.area");
        RunStudyIn(byTpw, CaseInput::Tpw, "200:220:20");
        // The export's header carries the sizing columns, including one not chosen, just ahead of
        // the error column.
        QVERIFY(ExportedCsv(byTpw).split('\n')[0].endsWith(",size.superheater.q_max,error"));
        QCOMPARE(LinesNamed(byTpw, "size.evaporator.area, m2")[0]->count(), 2);
    }

    // An export that cannot be written says where and why, and the file
    // there is left as it was.
    void anExportThatCannotBeWrittenSaysWhy() {
        StudyDialog dialog(StartCaseRead());
        RunStudyIn(dialog, CaseInput::Tpw, "200:210:5");
        QTemporaryDir dir;
        const QString folder = dir.filePath("a folder");
        QVERIFY(QDir().mkdir(folder));
        // A character device and a directory both fail as not regular files, and the status names
        // the path before the reason.
        for (const QString& path : {QString("/dev/null"), folder}) {
            dialog.setFileChooser([&path](QWidget*) { return path; });
            Part<QPushButton>(dialog, "exportButton")->click();
            QCOMPARE(Part<QLabel>(dialog, "statusLabel")->text(),
                     path + ": cannot be written: not a regular file");
        }
        // The refused export left the folder a directory, not replaced by a file.
        QVERIFY(QFileInfo(folder).isDir());
    }

    void aFailingStepShowsItsMessageAndBreaksTheLine() {
        StudyDialog dialog(StartCaseRead());
        // Values given as a list rather than a range keep their order, so the failing 200 is row 1
        // between the 300 and 310 rows.
        RunStudyIn(dialog, CaseInput::TtnE, "300; 200; 310; 320");
        const QString message =
            CalculatorStep("TtnE=200:200:1")["error"].toObject()["message"].toString();
        // A blank message would make the table check below pass on an empty cell, so it is ruled
        // out first.
        QVERIFY(!message.simplified().isEmpty());

        QTableWidget* table = Part<QTableWidget>(dialog, "table");
        QCOMPARE(table->rowCount(), 4);
        const int errorColumn = table->columnCount() - 1;
        QCOMPARE(table->horizontalHeaderItem(errorColumn)->text(), QString("error"));
        // The table shows the message with its whitespace collapsed, so a multi-line message fits
        // one cell.
        QCOMPARE(table->item(1, errorColumn)->text(), message.simplified());
        QCOMPARE(table->item(1, 1)->text(), QString());
        for (const int r : {0, 2, 3}) QCOMPARE(table->item(r, errorColumn)->text(), QString());

        const QList<QLineSeries*> lines = LinesNamed(dialog, "Gtn, kg/s");
        // The failure at row 1 splits Gtn into [300] and [310, 320]; if the dialog drew across the
        // failure, the result would be one line of three points.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0]->count(), 1);
        QCOMPARE(lines[0]->at(0).x(), 300.0);
        QCOMPARE(lines[1]->count(), 2);
        QCOMPARE(lines[1]->at(0).x(), 310.0);
        QCOMPARE(lines[1]->at(1).x(), 320.0);
        // The Gtn the calculator gives at 300 °C.
        const QJsonObject at300 = CalculatorStep("TtnE=300:300:1")["results"].toObject();
        // An exact comparison: the dialog's value and the calculator's JSON number must be the
        // same double.
        QCOMPARE(lines[0]->at(0).y(), at300["Gtn"].toDouble());
    }

    void followsUpToFourResults() {
        StudyDialog dialog(StartCaseRead());
        Choose(Part<QComboBox>(dialog, "resultCombo1"), static_cast<int>(CaseResult::dtminIs));
        Choose(Part<QComboBox>(dialog, "resultCombo2"), static_cast<int>(CaseResult::Qpg));
        Choose(Part<QComboBox>(dialog, "resultCombo3"), static_cast<int>(CaseResult::Gtn));
        // 200:260:10 steps 200, 210, ..., 260: seven rows.
        RunStudyIn(dialog, CaseInput::Tpw, "200:260:10");
        QTableWidget* table = Part<QTableWidget>(dialog, "table");
        QStringList headers;
        for (int c = 0; c < table->columnCount(); ++c)
            headers << table->horizontalHeaderItem(c)->text();
        // Gtn chosen twice is followed once.
        QCOMPARE(headers, (QStringList{"Tpw, °C", "Gtn, kg/s", "dtminIs, °C", "Qpg, kW", "error"}));
        QCOMPARE(table->rowCount(), 7);
        // Each newly chosen result gets its own line, one each since no step fails.
        QCOMPARE(LinesNamed(dialog, "dtminIs, °C").size(), 1);
        QCOMPARE(LinesNamed(dialog, "Qpg, kW").size(), 1);
    }

    // The chart's axes name the input and the results by the window's
    // captions with the units of their numbers, not by their keys, and each
    // title fits along its axis at the dialog's opening size.
    void axesNamedByCaptions() {
        StudyDialog dialog(StartCaseRead());
        Choose(Part<QComboBox>(dialog, "resultCombo1"), static_cast<int>(CaseResult::dtminIs));
        Choose(Part<QComboBox>(dialog, "resultCombo2"), static_cast<int>(CaseResult::Qpg));
        Choose(Part<QComboBox>(dialog, "resultCombo3"), static_cast<int>(CaseResult::Gis));
        // The dialog is shown and exposed so the plot area has a real size to measure titles
        // against.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        RunStudyIn(dialog, CaseInput::Tpw, "200:260:10");
        // Lets the chart lay out after the study ends before its plot area is read.
        QApplication::processEvents();
        QChart& chart = *Part<QChartView>(dialog, "chartView")->chart();
        QStringList titles;
        for (const QAbstractAxis* axis : chart.axes()) {
            titles << axis->titleText();
            // A horizontal title runs along the plot's width and a vertical one along its height,
            // so each is measured against the side it lies on.
            const double room = axis->orientation() == Qt::Horizontal ? chart.plotArea().width()
                                                                      : chart.plotArea().height();
            QVERIFY2(QFontMetrics(axis->titleFont()).horizontalAdvance(axis->titleText()) <= room,
                     qPrintable(axis->titleText()));
        }
        // Sorted because the order of chart.axes() is not fixed; four titles cover one input and
        // four results, the two flows in kg/s sharing one axis named by both captions.
        titles.sort();
        QCOMPARE(titles,
                 (QStringList{QString::fromUtf8("G, Gev, kg/s"), "Qsg, kW",
                              QString::fromUtf8("Tпв, °C"), QString::fromUtf8("dTmin.ev, °C")}));
    }

    void cancelStopsALongStudy() {
        StudyDialog dialog(Region3Case());
        Choose(Part<QComboBox>(dialog, "inputCombo"), static_cast<int>(CaseInput::D));
        // 100000 steps in the slow region-3 case, long enough to be cancelled part way.
        Part<QLineEdit>(dialog, "valuesEdit")->setText("1:100000:1");
        QSignalSpy finished(&dialog, &StudyDialog::studyFinished);
        Part<QPushButton>(dialog, "runButton")->click();
        // Running right after the click shows the study goes on asynchronously.
        QVERIFY(dialog.isRunning());
        QProgressBar* progress = Part<QProgressBar>(dialog, "progressBar");
        QCOMPARE(progress->maximum(), 100000);
        // Waits for at least one finished step so the cancel lands mid-study, not before it
        // starts.
        QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 10000);
        Part<QPushButton>(dialog, "cancelButton")->click();
        QVERIFY(finished.count() == 1 || finished.wait(10000));
        QVERIFY(!dialog.isRunning());
        QVERIFY(!dialog.rows().empty());
        QVERIFY(dialog.rows().size() < 100000);
        // The table shows exactly the rows kept, no more and no fewer.
        QCOMPARE(static_cast<std::size_t>(Part<QTableWidget>(dialog, "table")->rowCount()),
                 dialog.rows().size());
        // The rows done are the first values, in order.
        for (std::size_t i = 0; i < dialog.rows().size(); ++i)
            QCOMPARE(dialog.rows()[i].value, static_cast<double>(i + 1));
        QVERIFY(Part<QLabel>(dialog, "statusLabel")->text().startsWith("Cancelled"));
    }

    void closingCancelsTheStudy() {
        // On the heap so it can be deleted while a study is still running.
        auto* dialog = new StudyDialog(Region3Case());
        Choose(Part<QComboBox>(*dialog, "inputCombo"), static_cast<int>(CaseInput::D));
        Part<QLineEdit>(*dialog, "valuesEdit")->setText("1:100000:1");
        dialog->show();
        Part<QPushButton>(*dialog, "runButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(Part<QProgressBar>(*dialog, "progressBar")->value() > 0, 10000);
        dialog->close();
        // The cancel takes effect inside close(): nothing is still running once it returns.
        QVERIFY(!dialog->isRunning());
        QVERIFY(dialog->rows().size() < 100000);
        // A second study deleted while it runs: the destructor waits for it.
        Part<QPushButton>(*dialog, "runButton")->click();
        QVERIFY(dialog->isRunning());
        delete dialog;
    }

    // The default input and a range whose start lies above its end.
    void refusesValuesItCannotTake() {
        StudyDialog dialog(StartCaseRead());
        Part<QLineEdit>(dialog, "valuesEdit")->setText("200:100:5");
        Part<QPushButton>(dialog, "runButton")->click();
        QVERIFY(!dialog.isRunning());
        QVERIFY(Part<QLabel>(dialog, "statusLabel")->text().startsWith("Values: "));
        // With no study run there is nothing to export, so the button stays disabled.
        QVERIFY(!Part<QPushButton>(dialog, "exportButton")->isEnabled());
    }
};

}  // namespace orvanta

// Builds main with the application object the dialogs need and runs each private slot as a test.
QTEST_MAIN(orvanta::StudyTest)
#include "study_test.moc"
