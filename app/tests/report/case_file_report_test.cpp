// The report of a case file with no window against the report the window
// makes after opening the same file: the same case and results to the bit,
// the same number format, file name and pictures, or the same error.
#include "app/report/case_file_report.h"

#include <QTemporaryDir>
#include <QtTest>

#include "app/commands/case_file_actions.h"
#include "app/commands/window_commands.h"
#include "app/tests/window_test_support.h"
#include "case/case_file.h"

namespace orvanta::testing {
namespace {

// Paints onto a white-filled image of the report's diagram size, so two diagrams can be compared
// pixel for pixel, with their unpainted areas equal too.
QImage Drawn(const ReportDiagram& d) {
    QImage image(kReportDiagramSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    PaintReportDiagram(p, d, QRectF(QPointF(0, 0), QSizeF(kReportDiagramSize)), ".");
    return image;
}

}  // namespace

class CaseFileReportTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every data row, because asTheWindowReportsIt changes the default locale for the
    // whole process.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void asTheWindowReportsIt_data() {
        // Nothing is written when this is empty, so the path names no file, and the "missing" row
        // expects Refused.
        QTest::addColumn<QString>("file");  // empty: no file at all
        QTest::addColumn<QString>("locale");
        // Kept as int in the test data and compared through int casts.
        QTest::addColumn<int>("outcome");
        using O = CaseFileReport::Outcome;
        QTest::newRow("start case") << "{}"
                                    << "en_US" << int(O::Calculated);
        QTest::newRow("decimal comma") << "{}"
                                       << "de_DE" << int(O::Calculated);
        QTest::newRow("lead, D 150")
            << R"({"FormatVersion": 1, "D": 150, "CoolantCode": "P", "TtnE": 340})"
            << "en_US" << int(O::Calculated);
        const QString natural = R"("EvaporatorKind": "E", "Kz": 20, "Apr": 1, "pRT": 18, )"
                                R"("Tpw": 240, "Tpar": 540, "TtnB": 600, "TtnE": 370)";
        QTest::newRow("natural circulation") << "{" + natural + "}"
                                             << "en_US" << int(O::Calculated);
        QTest::newRow("natural circulation, parallel superheater")
            << "{" + natural + R"(, "SuperheaterPlacement": 11})"
            << "en_US" << int(O::Calculated);
        QTest::newRow("reheater first")
            << R"({"SectionSet": 4, "TppE": 350, "ReheaterPlacement": 15})"
            << "en_US" << int(O::Calculated);
        QTest::newRow("economizer and evaporator, water")
            << R"({"SectionSet": 1, "CoolantCode": "W"})"
            << "en_US" << int(O::Calculated);
        // CO2 heating water at 19 MPa from 165 °C: a crossing inside the economizer.
        QTest::newRow("lines cross")
            << R"({"CoolantCode": "C", "SectionSet": 2, "D": 60, "pRT": 19, "Tpw": 165, )"
               R"("Tpar": 425, "TtnB": 555, "TtnE": 182})"
            << "en_US" << int(O::Calculated);
        // Coolant leaving as hot as it came: no heat to carry.
        QTest::newRow("stops") << R"({"TtnE": 525})"
                               << "en_US" << int(O::CalculationFailed);
        QTest::newRow("refused") << R"({"SectionSet": 3})"
                                 << "en_US" << int(O::Refused);
        QTest::newRow("missing") << ""
                                 << "en_US" << int(O::Refused);
    }

    void asTheWindowReportsIt() {
        QFETCH(QString, file);
        QFETCH(QString, locale);
        QFETCH(int, outcome);
        // Set before the window is built, so the window and ReportOfCaseFile both format with it.
        // The de_DE row checks that both use a decimal comma.
        QLocale::setDefault(QLocale(locale));
        QTemporaryDir dir;
        const QString path = dir.filePath("case.json");
        if (!file.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file.toUtf8());
        }

        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        // Cleared after construction, so only errors raised by opening the file are compared with
        // the report's error.
        errors.texts.clear();
        const CaseFileActions::Opened opened = w.caseFile().openFile(path);
        // The same path is read a second time with no window involved, so both routes see the same
        // bytes.
        const CaseFileReport report = ReportOfCaseFile(path);
        QCOMPARE(int(report.outcome), outcome);
        using O = CaseFileReport::Outcome;
        // The two enums differ, so the report's outcome is mapped onto the window's to check that
        // both ended the same way.
        const CaseFileActions::Opened expected =
            report.outcome == O::Calculated          ? CaseFileActions::Opened::Calculated
            : report.outcome == O::CalculationFailed ? CaseFileActions::Opened::CalculationFailed
                                                     : CaseFileActions::Opened::Refused;
        QCOMPARE(opened, expected);
        if (report.outcome != O::Calculated) {
            // When the file is refused or the calculation stops, the report must carry exactly the
            // window's reported errors, joined by newlines, and not an empty text.
            QCOMPARE(report.error, errors.texts.join('\n'));
            QVERIFY(!report.error.isEmpty());
            return;
        }
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
        // What the window would put in its own report after opening the file.
        const ReportContent shown = WindowReport(w);
        QVERIFY(shown.written && report.content.written);
        // The case file's text holds every option, input and written result
        // in the shortest form that reads back to the same double.
        QCOMPARE(CaseJson(report.content.sg, &*report.content.written).dump(),
                 CaseJson(shown.sg, &*shown.written).dump());
        QVERIFY(report.content.warnings == shown.warnings);
        // Only the crossing row also checks that the one warning both sides share really names the
        // crossing.
        if (QByteArray(QTest::currentDataTag()) == "lines cross")
            QVERIFY(report.content.warnings.size() == 1 &&
                    report.content.warnings[0].find("lines cross") != std::string::npos);
        QCOMPARE(report.content.digits, shown.digits);
        QCOMPARE(report.content.decimalSeparator, shown.decimalSeparator);
        QCOMPARE(report.content.caseFile, shown.caseFile);
        // Requiring a non-null scheme keeps two empty pictures from passing as equal.
        QVERIFY(!report.content.scheme.isNull());
        QVERIFY(report.content.scheme == shown.scheme);
        QVERIFY(report.content.diagram && shown.diagram);
        // The diagrams are compared as drawn images, not as data, so layout and legend have to
        // match as well.
        QCOMPARE(Drawn(*report.content.diagram), Drawn(*shown.diagram));
    }
};

}  // namespace orvanta::testing

QTEST_MAIN(orvanta::testing::CaseFileReportTest)
#include "case_file_report_test.moc"
