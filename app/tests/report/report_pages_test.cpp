// The report read back from its PDF: at most two A4 pages for a case's
// balance, the options of the chosen scheme only, no heading apart from what
// it heads, and the whole diagram with its legend as text inside the page's
// printable area; then the sizing's page with the geometry it was sized with.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/report/case_file_report.h"
#include "app/report/report.h"

namespace orvanta::testing {
namespace {

constexpr double kPointsPerMm = 72 / 25.4;
// A4 with the report's 15 mm margins, in points.
const QRectF kPrintable(QPointF(15, 15) * kPointsPerMm, QPointF(210 - 15, 297 - 15) * kPointsPerMm);

struct Word {
    QString text;
    QRectF box;  // points from the page's top left
    int page;    // from 1
};

QString Run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(program), arguments);
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PageCount(const QString& pdf) {
    for (const QString& line : Run("pdfinfo", {pdf}).split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

// Every word with its box, in the order of the pages' text.
std::vector<Word> Words(const QString& pdf) {
    std::vector<Word> words;
    QXmlStreamReader xml(Run("pdftotext", {"-bbox", pdf, "-"}));
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"page") ++page;
        if (xml.name() != u"word") continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QRectF box(QPointF(a.value("xMin").toDouble(), a.value("yMin").toDouble()),
                         QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()));
        words.push_back({xml.readElementText(), box, page});
    }
    return words;
}

// The index of the first word of the phrase, or -1.
int Find(const std::vector<Word>& words, const QStringList& phrase, int page = 0) {
    for (std::size_t i = 0; i + phrase.size() <= words.size(); ++i) {
        bool all = page == 0 || words[i].page == page;
        for (qsizetype j = 0; all && j < phrase.size(); ++j) all = words[i + j].text == phrase[j];
        if (all) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

class ReportPagesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
            QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QSKIP("no pdftotext or pdfinfo (poppler-utils)");
        QVERIFY(dir_.isValid());
    }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    void pages_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("shown");   // option captions in the report
        QTest::addColumn<QStringList>("absent");  // ... and those left out
        QTest::addColumn<QString>("pinch");
        QTest::addColumn<QString>("sized");  // a phrase of the sizing's page
        const QString reheater = QString::fromUtf8("Включение ПП");
        const QString superheater = QString::fromUtf8("Включение ПЕ в ПГ с ЕЦ");
        // The start case: the pinch at the superheater's hot end, 525 − 490 °C.
        QTest::newRow("start case")
            << "{}" << QStringList{"Scheme of a SG"} << QStringList{reheater, superheater}
            << QString::fromUtf8("pinch 35.0 °C, superheater")
            << QString("Sized with the default tube geometry: the case has none of its own.");
        QTest::newRow("reheater first, tubes of its own")
            << R"({"SectionSet": 4, "TppE": 350, "ReheaterPlacement": 15,)"
               R"( "geometry": {"reheater": {"tubes": 700}}})"
            << QStringList{reheater} << QStringList{superheater} << QString("pinch")
            << QString("Sized with the case's own tube geometry.");
        QTest::newRow("natural circulation, parallel superheater")
            << R"({"EvaporatorKind": "E", "Kz": 20, "Apr": 1, "pRT": 18, "Tpw": 240,)"
               R"( "Tpar": 540, "TtnB": 600, "TtnE": 370, "SuperheaterPlacement": 11})"
            << QStringList{superheater} << QStringList{reheater} << QString("pinch")
            << QString("Total area");
        // CO2 heating water at 19 MPa from 165 °C: a crossing inside the economizer.
        QTest::newRow("lines cross")
            << R"({"CoolantCode": "C", "SectionSet": 2, "D": 60, "pRT": 19, "Tpw": 165, )"
               R"("Tpar": 425, "TtnB": 555, "TtnE": 182})"
            << QStringList{} << QStringList{reheater, superheater} << QString("pinch")
            << QString("The sizing stopped (crossing): economizer:");
    }

    void pages() {
        QFETCH(QString, file);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        QFETCH(QString, pinch);
        QFETCH(QString, sized);
        const QString json = dir_.filePath("case.json");
        QFile f(json);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(file.toUtf8());
        f.close();
        const CaseFileReport report = ReportOfCaseFile(json);
        QVERIFY2(report.error.isEmpty(), qPrintable(report.error));
        QVERIFY(report.content.diagram && !report.content.scheme.isNull());
        const QString pdf = dir_.filePath("report.pdf");
        QCOMPARE(WriteReportPdf(report.content, pdf), QString());

        QCOMPARE(PageCount(pdf), 3);
        const std::vector<Word> words = Words(pdf);
        QVERIFY(!words.empty());
        for (const Word& w : words)
            QVERIFY2(kPrintable.adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.box),
                     qPrintable(QString("\"%1\" on page %2 at %3, %4 – %5, %6")
                                    .arg(w.text)
                                    .arg(w.page)
                                    .arg(w.box.left())
                                    .arg(w.box.top())
                                    .arg(w.box.right())
                                    .arg(w.box.bottom())));

        // The options of the chosen scheme, and not the others'.
        for (const QString& caption : shown)
            QVERIFY2(Find(words, caption.split(' '), 1) >= 0, qPrintable(caption));
        for (const QString& caption : absent)
            QVERIFY2(Find(words, caption.split(' ')) < 0, qPrintable(caption));

        // The diagram on the second page, its axes, ends, legend and pinch as text.
        for (const QString& text :
             {QString("Q, MW"), QString::fromUtf8("T, °C"), QString("cold end"),
              QString("coolant inlet"), QString("water, steam"), pinch})
            QVERIFY2(Find(words, text.split(' '), 2) >= 0, qPrintable(text));

        // The sizing on the third page, the geometry's table after it.
        QVERIFY2(Find(words, sized.split(' '), 3) >= 0, qPrintable(sized));
        QVERIFY(Find(words, {"relative", "pitch", "s/d_o"}, 3) >= 0);

        // Every heading has what it heads after it on its own page.
        for (const QString& heading :
             {QString("Options"), QString("Inputs"), QString("Results"), QString("Section heads"),
              QString("Warnings"), QString("Scheme"), QString::fromUtf8("Temperature–heat diagram"),
              QString("Sizing"), QString("Surfaces"), QString("Tube geometry")}) {
            const QStringList phrase = heading.split(' ');
            const int at = Find(words, phrase);
            QVERIFY2(at >= 0, qPrintable(heading));
            const std::size_t next = static_cast<std::size_t>(at + phrase.size());
            QVERIFY2(next < words.size() && words[next].page == words[at].page,
                     qPrintable(heading));
        }
        QCOMPARE(words[Find(words, {"Scheme"}, 2)].page, 2);
        QCOMPARE(words[Find(words, {"Surfaces"})].page, 3);
    }
};

}  // namespace orvanta::testing

QTEST_MAIN(orvanta::testing::ReportPagesTest)
#include "report_pages_test.moc"
