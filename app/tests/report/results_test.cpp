// The results out of the window: the clipboard, the exports and the report.
#include <QClipboard>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <bit>
#include <nlohmann/json.hpp>

#include "app/tests/dialog_answers.h"
#include "app/tests/window_test_support.h"
#include "common/input_number.h"
#include "common/number_text.h"

namespace orvanta::testing {
namespace {

// Compares the raw 64-bit patterns rather than using ==, so a number that is written out and read
// back must return the very same double. Under this check 0.0 and -0.0 differ, and a NaN matches
// only a NaN with identical bits.
bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The reheater case: every flow, load and coolant temperature but Tz is written.
void EnterReheaterCase(Tfm_LR1& w) {
    // The radio button is clicked before the field is written. The 350 in LB_TppE must stay equal
    // to the TppE value that the tests pass to CoreRun, or the window and the core would compute
    // different cases.
    Button(w, "RB_E_PP")->click();
    Field(w, "LB_TppE")->setText("350");
}

// The rows of a table whose cells the separator parts.
QList<QStringList> Rows(const QString& text, QChar separator) {
    QList<QStringList> rows;
    // SkipEmptyParts drops only the empty text after a final newline. Empty cells inside a line
    // are kept, so "Coolant\tnatrium (Na)\t" splits into three fields with an empty last one.
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) rows << line.split(separator);
    return rows;
}

// RFC 4180 rows: a quoted field may hold commas and doubled quotation marks.
QList<QStringList> CsvRows(const QString& text) {
    QList<QStringList> rows;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        // Starts with one empty field so back() is always valid. A line "a,b" ends as {"a","b"},
        // and a lone "" ends as one empty field.
        QStringList fields{QString()};
        bool quoted = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            // Only inside quotes does a doubled mark stand for one literal quote: "x""y" becomes
            // x"y, with i stepping past the second mark.
            if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += c;
                ++i;
            } else if (c == '"') {
                // Quote marks that open or close a field are dropped, not added to the field's
                // text.
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                // A comma starts a new field only outside quotes; inside them it is added to the
                // current field's text.
                fields << QString();
            } else {
                fields.back() += c;
            }
        }
        rows << fields;
    }
    return rows;
}

QString PdfText(const QString& pdf) {
    QProcess p;
    // -layout keeps the page's columns together on each line, and "-" sends the text to standard
    // output. waitForFinished(-1) waits with no time limit.
    p.start(QStandardPaths::findExecutable("pdftotext"), {"-layout", pdf, "-"});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// QtTest calls init before and cleanup after each test function, and once per data row in the
// data-driven tests.
class ResultsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;

private slots:
    // Each test or data row gets a new, empty temporary directory; replacing the pointer destroys
    // the previous QTemporaryDir, which removes its files.
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    // clipboard() switches to German. Without this reset, later tests would see a comma decimal
    // mark, and report() reads the mark from the default locale.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // Options in words, the inputs, then the results the core writes, each
    // number reading back to the core's double; the window's mark.
    void clipboard() {
        // The German locale makes the window write values with a comma, for example "0,4" for Pпп.
        // The value lambda below parses with "," to match.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        EnterReheaterCase(w);
        NumberInputs inputs;
        inputs.values[static_cast<std::size_t>(CaseInput::TppE)] = 350;
        // The core runs on the window's own case before Calk, giving an independent reference for
        // every copied number.
        const SgCase core = CoreRun(w.sgCase(), inputs);
        ClickCalk(w);
        w.findChild<QAction*>("actionCopyResults")->trigger();
        const QList<QStringList> rows = Rows(QGuiApplication::clipboard()->text(), '\t');
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));

        // Option rows carry no unit, so their third cell is empty but still present.
        QCOMPARE(rows.at(0), QStringList({"Coolant", "natrium (Na)", ""}));
        QCOMPARE(rows.at(1), QStringList({QString::fromUtf8("Тип испарителя"),
                                          QString::fromUtf8("прямоточный"), ""}));
        QCOMPARE(rows.at(2), QStringList({"Scheme of a SG", "E + Ev + PS + SS", ""}));
        QCOMPARE(rows.at(5), QStringList({QString::fromUtf8("D, кг/с"), "100", "kg/s"}));
        QCOMPARE(rows.at(16), QStringList({QString::fromUtf8("Pпп, МПа"), "0,4", "MPa"}));
        const auto value = [&](const char* caption) {
            for (const QStringList& r : rows)
                if (r.front() == QString::fromUtf8(caption))
                    return ParseInputNumber(r.at(1).toStdString(), ",");
            return -1.0;
        };
        QVERIFY(SameBits(value("G, кг/с"), core.Gtn));
        // The core's Qpg is in kW and the clipboard shows MW, for example 300000 → 300. Bitwise
        // equality requires the window to divide in the same way.
        QVERIFY(SameBits(value("Qsg, МВт"), core.Qpg / 1000));
        QVERIFY(SameBits(value("T1out.ss, С"), core.TtnPPe));
        QVERIFY(SameBits(value("dtPp"), core.dtPp));
        QCOMPARE(value("Tц, С"), -1.0);  // not written by this path
        // Every row, options included, has exactly caption, value and unit.
        for (const QStringList& r : rows) QCOMPARE(r.size(), 3);
    }

    // No results for the inputs shown, nothing copied or exported.
    void nothingToCopy() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        DialogAnswers answers;
        answers.install(w);
        // A sentinel text proves that no refused copy touches the clipboard.
        QGuiApplication::clipboard()->setText("before");
        w.findChild<QAction*>("actionCopyResults")->trigger();
        ClickCalk(w);
        // Editing D after Calk means the results no longer belong to the inputs shown.
        Field(w, "LB_D")->setText("101");
        w.findChild<QAction*>("actionCopyResults")->trigger();
        answers.files = {dir_->filePath("x.csv")};
        w.findChild<QAction*>("actionExport")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
        // One reported error for each refused action: the copy before Calk, the copy after the
        // edit, and the export.
        QCOMPARE(errors.texts.size(), 3);
        QVERIFY(!QFile::exists(dir_->filePath("x.csv")));
    }

    void exports_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("CSV") << "results.csv";
        QTest::newRow("JSON") << "results.json";
    }

    // Both forms hold the inputs and the core's results to the bit.
    void exports() {
        QFETCH(QString, name);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        DialogAnswers answers;
        answers.install(w);
        EnterReheaterCase(w);
        NumberInputs inputs;
        inputs.values[static_cast<std::size_t>(CaseInput::TppE)] = 350;
        const SgCase core = CoreRun(w.sgCase(), inputs);
        ClickCalk(w);
        const QString file = dir_->filePath(name);
        answers.files = {file};
        w.findChild<QAction*>("actionExport")->trigger();
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());

        std::map<std::string, double> numbers;
        // JSON keeps the results in one object and D at the top level. Its loads are converted to
        // MW so that both formats are checked against the same numbers.
        if (name.endsWith(".json")) {
            const nlohmann::json j = nlohmann::json::parse(text.toStdString());
            for (const auto& [key, v] : j.at("results").items()) numbers[key] = v.get<double>();
            numbers["D"] = j.at("D").get<double>();
            numbers["Qpg"] /= 1000;  // the file's loads are kW
            QCOMPARE(j.at("SectionSet").get<int>(), 4);
        } else {
            const QList<QStringList> rows = CsvRows(text);
            QCOMPARE(rows.front(), QStringList({"name", "caption", "value", "unit"}));
            for (const QStringList& r : rows.mid(1)) {
                QCOMPARE(r.size(), 4);
                if (r[0] == "CoolantCode") QCOMPARE(r[2], QString("natrium (Na)"));
                if (r[0] == "Qpg") QCOMPARE(r[3], QString("MW"));
                if (r[0] == "D") QCOMPARE(r[1], QString::fromUtf8("D, кг/с"));
                // Option rows hold words rather than numbers, so they are kept out of the parse.
                // The numeric rows use "." whatever the locale.
                if (r[0] != "CoolantCode" && r[0] != "EvaporatorKind" && r[0] != "SectionSet" &&
                    r[0] != "ReheaterPlacement" && r[0] != "SuperheaterPlacement")
                    numbers[r[0].toStdString()] = ParseInputNumber(r[2].toStdString(), ".");
            }
            // One header row, the five option rows named above, one row for each input, and 19
            // result rows.
            QCOMPARE(rows.size(), 1 + 5 + kCaseInputCount + 19);  // every result but Tz
        }
        QCOMPARE(numbers.at("D"), 100.0);
        QVERIFY(SameBits(numbers.at("Gtn"), core.Gtn));
        QVERIFY(SameBits(numbers.at("Qpg"), core.Qpg / 1000));
        QVERIFY(SameBits(numbers.at("TtnPPe"), core.TtnPPe));
        QVERIFY(numbers.count("Tz") == 0);
    }

    // An A4 page whose text holds the case, the results in the window's
    // format, the heads, and the file's name.
    void report_data() {
        // Each row triggers the matching digits action, for example actionDigits4.
        QTest::addColumn<int>("digits");
        QTest::newRow("15 digits") << 15;
        QTest::newRow("4 digits") << 4;
    }

    void report() {
        QFETCH(int, digits);
        // PdfText needs pdftotext, so without it the test is skipped rather than failed.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("no pdftotext");
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        DialogAnswers answers;
        answers.install(w);
        w.findChild<QAction*>(QStringLiteral("actionDigits%1").arg(digits))->trigger();
        // With no inputs given, the core runs on the window's default case.
        const SgCase core = CoreRun(w.sgCase());
        ClickCalk(w);
        const QString pdf = dir_->filePath("report.pdf");
        answers.files = {pdf};
        w.findChild<QAction*>("actionReport")->trigger();
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A PDF file begins with the bytes "%PDF-".
        QVERIFY(f.read(5) == "%PDF-");
        const QString text = PdfText(pdf);
        const std::string mark = QLocale().decimalPoint().toStdString();
        // At 4 digits the value is first rounded to 4 significant figures, for example 1234.5678 →
        // "1235" → 1235.0, and then formatted the same way as the 15-digit case.
        const QString gtn = QString::fromStdString(
            digits == 15
                ? FormatGeneral(core.Gtn, mark)
                : FormatGeneral(std::stod(QString::number(core.Gtn, 'g', digits).toStdString()),
                                mark));
        for (const QString& part :
             {QString("natrium (Na)"), QString("E + Ev + PS"), QString::fromUtf8("D, кг/с"),
              QString::fromUtf8("Tпв, С"), QString("525"), QString::fromUtf8("G, кг/с"), gtn,
              QString("dtEk"), QString("dtIs"), QString("dtPe"), QString("Warnings")})
            QVERIFY2(text.contains(part), qPrintable(part + " not in:\n" + text));
        // The report's number must equal what the window itself shows.
        QVERIFY(w.shownNumber(core.Gtn) == gtn);
        // The scheme is in it as a picture; the diagram is drawn in lines and text.
        const QString images = QStandardPaths::findExecutable("pdfimages");
        // pdfimages is optional. When present, "-list" prints two header lines and one line per
        // image, so 2 + 1 means exactly one image, the scheme.
        if (!images.isEmpty()) {
            QProcess p;
            p.start(images, {"-list", pdf});
            p.waitForFinished(-1);
            const QStringList lines =
                QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
            QCOMPARE(lines.size(), 2 + 1);  // a header of two lines
        }
    }

    // Print goes to the printer the dialog chose, with the report's pages;
    // a cancelled dialog prints nothing and says nothing.
    void print() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("no pdftotext");
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        DialogAnswers answers;
        answers.install(w);
        ClickCalk(w);
        const QString pdf = dir_->filePath("printed.pdf");
        // With printTo still unset, the dialog is answered as cancelled: no file appears and no
        // error is reported.
        w.findChild<QAction*>("actionPrint")->trigger();
        QVERIFY(!QFile::exists(pdf));
        answers.printTo = pdf;
        w.findChild<QAction*>("actionPrint")->trigger();
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
        const QString text = PdfText(pdf);
        // The expected number comes from the window's own formatting of a fresh core run.
        const QString gtn = w.shownNumber(CoreRun(w.sgCase()).Gtn);
        // The report's pages, the diagram whole in lines and text, the window's sizing.
        for (const QString& part :
             {QString("natrium (Na)"), QString::fromUtf8("G, кг/с"), gtn, QString("dtEk"),
              QString("Warnings"), QString("coolant inlet"),
              QString::fromUtf8("pinch 35") + QLocale().decimalPoint() +
                  QString::fromUtf8("0 °C, superheater"),
              QString("Surfaces"), QString("Sized with the default tube geometry")})
            QVERIFY2(text.contains(part), qPrintable(part + " not in:\n" + text));
        // Three form feeds mean three printed pages.
        QCOMPARE(text.count(u'\f'), 3);  // pdftotext ends every page with a form feed
    }
};

}  // namespace orvanta::testing

// QTEST_MAIN creates the application and runs every private slot. The moc include is required
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(orvanta::testing::ResultsTest)
#include "results_test.moc"
