// The temperature–heat diagram and the heads table beside it, after "Calk".
#include <QtTest>

#include "app/diagram/diagram_view.h"
#include "app/diagram/heads_table.h"
#include "app/diagram/surfaces_table.h"
#include "app/tests/window_test_support.h"
#include "app/window/error_report.h"
#include "case/case_outcome.h"

namespace orvanta::testing {
namespace {

// The placeholder a heads-table cell shows when it has no value; the tests compare whole columns
// against four copies of it, one for each of the table's rows.
const QString kNone = QString::fromUtf8("—");

// Looks the view up by object name; findChild returns null when no child has that name, and every
// test dereferences the result directly.
DiagramView* View(const Tfm_LR1& w) {
    return w.findChild<DiagramView*>("DiagramView");
}
HeadsTable* Heads(const Tfm_LR1& w) {
    return w.findChild<HeadsTable*>("DiagramHeads");
}

// Reads one column top to bottom; item(row, column) is dereferenced for every row, so the table
// must have all its cells filled even before the first Calk.
QStringList Column(const HeadsTable& t, int column) {
    QStringList texts;
    for (int row = 0; row < t.rowCount(); ++row) texts << t.item(row, column)->text();
    return texts;
}

QStringList SceneTexts(const DiagramScene& s) {
    QStringList texts;
    for (const SceneText& t : s.texts) texts << t.text;
    return texts;
}

// The pixels of exactly this colour inside the plot's axes as painted.
int PixelsInPlot(DiagramPlot& plot, const QColor& colour) {
    // grab renders the widget into a pixmap, so the count reflects what painting produces; the
    // scene's plot rectangle is clipped to the image so no pixel read falls outside it.
    const QImage image = plot.grab().toImage();
    const QRect axes = plot.scene().plot.toAlignedRect() & image.rect();
    int count = 0;
    // RGB_MASK drops alpha on both sides, so only exact colour matches count; antialiased edges
    // blended toward the background are not counted.
    for (int y = axes.top(); y <= axes.bottom(); ++y)
        for (int x = axes.left(); x <= axes.right(); ++x)
            if ((image.pixel(x, y) & RGB_MASK) == (colour.rgb() & RGB_MASK)) ++count;
    return count;
}

// In the digits the window starts with.
QString Number(double v) {
    // Uses the current default locale's decimal point, so the expected text follows whichever
    // locale the test has set, e.g. 35 comes out with a comma under the German row.
    return QString::fromStdString(
        FormatDigits(v, kStartDigits, QLocale().decimalPoint().toStdString()));
}

// The sections' short names left to right along the heat axis.
QString BandOrder(const DiagramPlot& plot) {
    // Bands come in heat-axis order, and each band's section index selects the section whose kind
    // gives the short name, e.g. "E Ev PS" for the start case.
    QStringList names;
    for (const DiagramBand& b : plot.bands())
        names << ShortSectionName(plot.diagram()->sections[b.section].kind);
    return names.join(' ');
}

// The failing calculation's error box text, as the core raises it, and the
// hint for the stop under it.
QString CoreStop(const SgCase& options, NumberInputs inputs) {
    // Runs the core on the same options and inputs as the window; an empty string means the core
    // did not fail.
    const CaseOutcome o = CoreOutcome(options, inputs);
    if (!o.failure) return {};
    // The hint, when there is one, goes on its own line after the box text; stopInTheHeads expects
    // the reporter to receive exactly this string.
    return ErrorBoxText(QString::fromStdString(o.failure->message)) +
           (o.hint ? u'\n' + QString::fromStdString(*o.hint) : QString());
}

}  // namespace

// Each private slot is a Qt Test case; init and cleanup run around every one, so each test starts
// in US English unless it sets its own locale.
class DiagramTest : public QObject {
    Q_OBJECT

private slots:
    // Pins the locale so Number and the window agree on a decimal point; a data row may still
    // override it after init has run.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Restores the system locale so one test's setting cannot leak into the next.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void beforeCalk() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        // Before any Calk the view holds no outcome, the plot shows a note instead of a diagram,
        // and every head cell shows the placeholder.
        QVERIFY(!View(w)->shown());
        QVERIFY(!View(w)->plot()->note().isEmpty());
        QCOMPARE(Column(*Heads(w), HeadsTable::Head), QStringList(4, kNone));
    }

    // The start case: three sections, the pinch at the superheater's hot end,
    // 525 − 490 °C; the heads and gaps in the window's number format.
    void startCase_data() {
        // The locale column drives QLocale::setDefault, and the pinch column is the expected label
        // with that locale's decimal separator.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("pinch");
        QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates)
                               << QString::fromUtf8("pinch 35.0 °C, superheater");
        QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany)
                               << QString::fromUtf8("pinch 35,0 °C, superheater");
    }

    void startCase() {
        QFETCH(QLocale, locale);
        QFETCH(QString, pinch);
        // Set before the window is built, so the window formats its numbers in this locale from
        // the start.
        QLocale::setDefault(locale);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        // The window must be laid out and shown before pixels can be read from the plot.
        QVERIFY(ShowSideBySide(w));
        // Computed from the window's case before the click, so the core's figures serve as the
        // expected values for what the window then shows.
        const CaseOutcome core = CoreOutcome(w.sgCase());
        const SgCase& expected = core.calculated;
        ClickCalk(w);
        // On failure the reported errors are printed joined, one per line.
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));

        DiagramPlot& plot = *View(w)->plot();
        QVERIFY(plot.diagram());
        // Bands run from the cold end: economizer, evaporator, superheater.
        QCOMPARE(BandOrder(plot), QString("E Ev PS"));
        QCOMPARE(plot.diagram()->pinch, core.diagram->pinch);
        QVERIFY(plot.diagram()->pinchSection == SectionKind::Superheater);
        QVERIFY(qAbs(core.diagram->pinch - 35) < 1e-9);
        const QStringList texts = SceneTexts(plot.scene());
        for (const QString& t :
             {pinch, QString("economizer"), QString("evaporator"), QString("superheater"),
              QString("Q, MW"), QString::fromUtf8("T, °C")})
            QVERIFY2(texts.contains(t), qPrintable(t));
        QVERIFY(!View(w)->warnings()->isVisible());
        // Both the coolant and the water lines are painted inside the axes, and no warning colour
        // appears because nothing crosses.
        QVERIFY(PixelsInPlot(plot, kCoolantColour) > 0);
        QVERIFY(PixelsInPlot(plot, kWaterColour) > 0);
        QCOMPARE(PixelsInPlot(plot, kWarningColour), 0);

        const HeadsTable& heads = *Heads(w);
        // Rows are economizer, evaporator, superheater and reheater; the fourth shows the
        // placeholder because the start case has no reheater.
        QCOMPARE(Column(heads, HeadsTable::Head),
                 (QStringList{Number(expected.dtEk), Number(expected.dtIs), Number(expected.dtPe),
                              kNone}));
        QStringList gaps, places;
        // Gaps and their places are taken in the core's section order; dtMin is optional and is
        // dereferenced, so every start-case section must carry one.
        for (const DiagramSection& s : core.diagram->sections) {
            gaps << Number(*s.dtMin);
            places << Number(s.dtMinAt);
        }
        QCOMPARE(Column(heads, HeadsTable::Gap), gaps + QStringList{kNone});
        QCOMPARE(Column(heads, HeadsTable::GapAt), places + QStringList{kNone});
        // Row 2 is the superheater, where the pinch lies, so its gap equals the 35 °C pinch.
        QCOMPARE(heads.item(2, HeadsTable::Gap)->text(), Number(35));

        // The pinch lies in the superheater; dTmin.ev is the evaporator's own
        // head, which its tooltip says, as the two values differ.
        QVERIFY(qAbs(expected.dtminIs - 35) > 1);
        // The tooltip check rests on the evaporator's head differing from the pinch by more than 1
        // °C, as checked just above.
        const QString tip = Field(w, "lbEd_dtminIs")->edit()->toolTip();
        QVERIFY2(tip.contains("evaporator's smallest temperature head"), qPrintable(tip));
        QVERIFY2(tip.contains("pinch"), qPrintable(tip));
    }

    // View ▸ Digits rounds the heads table as it rounds the results, and the
    // full digits come back: the same value in Qt's own rounding.
    void headsTakeTheDigits() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        ClickCalk(w);
        // Starting at 15 digits makes the first pass hold the full values.
        w.findChild<QAction*>("actionDigits15")->trigger();
        const HeadsTable& heads = *Heads(w);
        QStringList full;
        // The three columns are concatenated in a fixed order, so positions line up between the
        // full, four-digit and repeated lists.
        for (const int column : {HeadsTable::Head, HeadsTable::Gap, HeadsTable::GapAt})
            full += Column(heads, column);
        w.findChild<QAction*>("actionDigits4")->trigger();
        QStringList four;
        for (const int column : {HeadsTable::Head, HeadsTable::Gap, HeadsTable::GapAt})
            four += Column(heads, column);
        int numbers = 0;
        CompareRoundedToFour(full, four, numbers);
        // At least one numeric cell must have been compared; without this, a table of placeholders
        // alone would pass.
        QVERIFY(numbers > 0);
        w.findChild<QAction*>("actionDigits15")->trigger();
        QStringList again;
        for (const int column : {HeadsTable::Head, HeadsTable::Gap, HeadsTable::GapAt})
            again += Column(heads, column);
        // Switching back must reproduce the first pass exactly, so the four-digit pass loses
        // nothing.
        QCOMPARE(again, full);
    }

    // Inside the economizer the coolant falls below the water though both
    // ends hold: the warning under the diagram and the mark in its band.
    void crossing() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        QVERIFY(ShowSideBySide(w));
        NumberInputs inputs;
        // Fills both the window and inputs, so the core run below sees the same entries as the
        // window.
        EnterCrossingCase(w, inputs);
        const CaseOutcome core = CoreOutcome(w.sgCase(), inputs);
        ClickCalk(w);
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));

        QStringList warnings;
        for (const std::string& text : core.crossingWarnings)
            warnings << QString::fromStdString(text);
        // Exactly one crossing warning is expected, and it belongs to the economizer.
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.front().startsWith("economizer"));
        QCOMPARE(View(w)->warnings()->text(), warnings.front());
        QVERIFY(View(w)->warnings()->isVisible());

        DiagramPlot& plot = *View(w)->plot();
        const DiagramSection& economizer = core.diagram->sections.front();
        // A negative smallest gap means the water lies above the coolant somewhere inside, while
        // at the first point the coolant is still above it.
        QVERIFY(*economizer.dtMin < 0);
        QVERIFY(economizer.points.front().tCoolant > economizer.points.front().tWater);
        const DiagramScene scene = plot.scene();
        const DiagramBand& band = plot.bands().front();
        QCOMPARE(band.section, std::size_t{0});
        // The last band's right edge is the total load, so a band maps to x = left +
        // width·from/total; e.g. a band from 0 to 20 of 100 on a plot 500 wide starting at 50
        // spans x from 50 to 150.
        const double total = plot.bands().back().to;
        const double left = scene.plot.left() + scene.plot.width() * band.from / total;
        const double right = scene.plot.left() + scene.plot.width() * band.to / total;
        int marks = 0;
        for (const SceneDot& d : scene.dots) {
            // Only warning-coloured dots inside the plot area count, and each must fall within the
            // economizer's band.
            if (d.colour != kWarningColour || !scene.plot.contains(d.at)) continue;
            QVERIFY(d.at.x() >= left && d.at.x() <= right);
            ++marks;
        }
        QVERIFY(marks > 0);
        QVERIFY(PixelsInPlot(plot, kWarningColour) > 0);
        // The pinch label is built with a point because init set US English; here the pinch is
        // attributed to the economizer.
        QVERIFY(
            SceneTexts(scene).contains(QString::fromUtf8("pinch ") +
                                       QString::fromStdString(FormatGap(core.diagram->pinch, ".")) +
                                       QString::fromUtf8(", economizer")));
        // The gap cell shows the economizer's negative gap, while its head is still the calculated
        // one.
        QCOMPARE(Heads(w)->item(0, HeadsTable::Gap)->text(), Number(*economizer.dtMin));
        QCOMPARE(Heads(w)->item(0, HeadsTable::Head)->text(), Number(core.calculated.dtEk));
    }

    // Coolant leaving at 200 °C, below the 210 °C feedwater: the heads stop
    // with the box as before, and the diagram shows where the lines cross.
    void stopInTheHeads() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        QVERIFY(ShowSideBySide(w));
        NumberInputs inputs;
        // SetInput changes both the window field and inputs, so CoreStop sees the same 200 °C.
        SetInput(w, inputs, CaseInput::TtnE, 200);
        const QString box = CoreStop(w.sgCase(), inputs);
        QVERIFY(box.contains("T_NAP"));
        ClickCalk(w);
        // The window reports exactly the core's box and hint, once.
        QCOMPARE(errors.texts, QStringList{box});
        QCOMPARE(ResultTexts(w), QStringList(kResultControls.size(), QString()));

        // Although the calculation failed, the view keeps its outcome, and that outcome's diagram
        // is marked crossed.
        const std::optional<CaseOutcome>& shown = View(w)->shown();
        QVERIFY(shown);
        QVERIFY(shown->failure);
        QVERIFY(shown->diagram->crossed);
        QCOMPARE(BandOrder(*View(w)->plot()), QString("E Ev PS"));
        QVERIFY(PixelsInPlot(*View(w)->plot(), kWarningColour) > 0);
        QVERIFY(View(w)->warnings()->text().contains("T_NAP"));
        // Heads stay placeholders because the calculation stopped, yet the gap column is still
        // filled from the diagram.
        QCOMPARE(Column(*Heads(w), HeadsTable::Head), QStringList(4, kNone));
        QCOMPARE(Heads(w)->item(0, HeadsTable::Gap)->text(),
                 Number(*shown->diagram->sections.front().dtMin));
    }

    // An edit greys the diagram, its warnings and the heads as it greys the
    // results; a Calk that stops in the heads draws the new diagram in full
    // while the old results stay grey.
    void staleViewsGreyed() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        QVERIFY(ShowSideBySide(w));
        NumberInputs inputs;
        EnterCrossingCase(w, inputs);
        ClickCalk(w);
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
        DiagramPlot& plot = *View(w)->plot();
        const HeadsTable& heads = *Heads(w);
        // Collects the distinct foreground colours of every cell; once greyed, the set must be
        // exactly the stale ink.
        const auto headsInk = [&] {
            QSet<QRgb> inks;
            for (int row = 0; row < heads.rowCount(); ++row)
                for (int column = 0; column < heads.columnCount(); ++column)
                    inks << heads.item(row, column)->foreground().color().rgb();
            return inks;
        };
        // Captured before the edit, so the colour after the later redraw can be compared with it.
        const QColor warningsInk = View(w)->warnings()->palette().color(QPalette::WindowText);
        QVERIFY(PixelsInPlot(plot, kCoolantColour) > 0);
        QVERIFY(PixelsInPlot(plot, kWarningColour) > 0);
        QVERIFY(!headsInk().contains(kStaleInk.rgb()));
        QVERIFY(warningsInk != kStaleInk);

        // Any edit, here a diameter of 61, marks the results stale.
        SetInput(w, inputs, CaseInput::D, 61);
        QVERIFY(w.resultsStale());
        // Greyed lines are painted in another colour, so exact-match counts of the coolant and
        // warning colours drop to zero.
        QCOMPARE(PixelsInPlot(plot, kCoolantColour), 0);
        QCOMPARE(PixelsInPlot(plot, kWarningColour), 0);
        QCOMPARE(headsInk(), QSet<QRgb>{kStaleInk.rgb()});
        QCOMPARE(View(w)->warnings()->palette().color(QPalette::WindowText), kStaleInk);

        // 150 °C makes the next Calk stop with one error, yet the diagram is redrawn in its live
        // colours while the results stay stale.
        SetInput(w, inputs, CaseInput::TtnE, 150);
        ClickCalk(w);
        QCOMPARE(errors.texts.size(), 1);
        QVERIFY(View(w)->shown()->failure);
        QVERIFY(w.resultsStale());
        QVERIFY(PixelsInPlot(plot, kCoolantColour) > 0);
        QVERIFY(!headsInk().contains(kStaleInk.rgb()));
        QCOMPARE(View(w)->warnings()->palette().color(QPalette::WindowText), warningsInk);
    }

    // Sodium leaving at 90 °C is below its melting point: the warning stands
    // under the diagram first, naming the field's caption as the banner does,
    // also when the heads then stop.
    void inputWarningsOnAStop() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        NumberInputs inputs;
        // The window is not shown here; only the warnings' text is checked.
        SetInput(w, inputs, CaseInput::TtnE, 90);
        ClickCalk(w);
        QCOMPARE(errors.texts.size(), 1);
        // The input warning comes first and the stop's message last.
        const QStringList lines = View(w)->warnings()->text().split('\n');
        QCOMPARE(lines.front(),
                 QString::fromUtf8("T''1 = 90 °C: below the melting point of sodium, 97.8 °C"));
        QVERIFY(lines.back().contains("T_NAP"));
    }

    // A stop before the profile leaves no diagram of an earlier calculation behind.
    void noDiagram_data() {
        // Each row gives a field name, the text entered into it and the exact box expected from
        // the stop.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("box");
        QTest::newRow("outlet at the inlet")
            << "LB_TtnE"
            << "525"
            << "Floating point division by zero.\nlook at T'1, С = 525; T''1, С = 525: equal "
               "coolant temperatures carry no heat";
    }

    void noDiagram() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, box);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        QVERIFY(ShowSideBySide(w));
        // A first successful Calk leaves a diagram behind, which the failing one must then clear.
        ClickCalk(w);
        QVERIFY(View(w)->shown());
        // Field takes a C string, hence the UTF-8 conversion.
        Field(w, field.toUtf8().constData())->setText(text);
        ClickCalk(w);
        QCOMPARE(errors.texts, QStringList{box});
        QVERIFY(!View(w)->shown());
        QVERIFY(!View(w)->plot()->diagram());
        QCOMPARE(View(w)->plot()->note(), QString("No diagram"));
        QVERIFY(!View(w)->warnings()->isVisible());
        QCOMPARE(PixelsInPlot(*View(w)->plot(), kCoolantColour), 0);
        for (int column : {HeadsTable::Head, HeadsTable::Gap, HeadsTable::GapAt})
            QCOMPARE(Column(*Heads(w), column), QStringList(4, kNone));
    }

    // A field that does not read, or is empty, keeps the last diagram, its
    // heads and its sizing, greyed as of earlier inputs; a Calk that reads
    // draws afresh.
    void unreadFieldKeepsTheDiagramGreyed_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("a text in D") << "LB_D"
                                     << "bad";
        QTest::newRow("D empty") << "LB_D"
                                 << "";
        QTest::newRow("no saturation at -1 MPa") << "LB_pRT"
                                                 << "-1";
    }
    void unreadFieldKeepsTheDiagramGreyed() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        ClickCalk(w);
        const std::optional<CaseOutcome> drawn = View(w)->shown();
        QVERIFY(drawn && drawn->diagram);
        // The heads before the bad entry, kept for comparison after the failed Calk.
        const QStringList heads = Column(*Heads(w), HeadsTable::Head);
        Field(w, field.toUtf8().constData())->setText(text);
        ClickCalk(w);
        QCOMPARE(errors.texts.size(), 1);
        QVERIFY(View(w)->shown());
        QVERIFY(View(w)->plot()->diagram());
        // The shown outcome is still the earlier one: its D is unchanged.
        QCOMPARE(View(w)->shown()->calculated.D, drawn->calculated.D);
        QVERIFY(View(w)->plot()->stale());
        QCOMPARE(Column(*Heads(w), HeadsTable::Head), heads);
        // The heads, the plot and the surfaces table all report themselves stale.
        QVERIFY(Heads(w)->stale());
        QVERIFY(w.findChild<SurfacesTable*>("SurfacesTable")->stale());
        // Restores the broken field to a readable value, 90 for D or 14 for the pressure field.
        Field(w, field.toUtf8().constData())->setText(field == "LB_D" ? "90" : "14");
        // D is set to 90 in every row, so the last check can read 90 back from the fresh outcome.
        Field(w, "LB_D")->setText("90");
        ClickCalk(w);
        QVERIFY(!View(w)->plot()->stale());
        QCOMPARE(View(w)->shown()->calculated.D, 90.0);
    }

    // Each scheme's bands, cold end first, written out from the placement's
    // caption: a parallel stage's main branch next to the colder stages.
    void bandOrder_data() {
        // Buttons to click, then item indexes for the two placement groups, where −1 leaves that
        // group untouched.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("reheaterItem");
        QTest::addColumn<int>("superheaterItem");
        QTest::addColumn<QString>("order");
        QTest::addColumn<bool>("parallel");
        const QStringList reheater{"RB_E_PP"};
        QTest::newRow("E + Ev") << QStringList{"RB_E_I"} << -1 << -1 << "E Ev" << false;
        QTest::newRow("(ПП II ПЕ) -> И -> Э") << reheater << 0 << -1 << "E Ev PS SS" << true;
        QTest::newRow("ПЕ -> (ПП II И) -> Э") << reheater << 1 << -1 << "E Ev SS PS" << true;
        QTest::newRow("ПЕ -> И -> (ПП II Э)") << reheater << 2 << -1 << "E SS Ev PS" << true;
        QTest::newRow("ПЕ -> (ПП II Э+И)") << reheater << 3 << -1 << "E Ev SS PS" << true;
        QTest::newRow("ПП -> ПЕ -> И -> Э") << reheater << 4 << -1 << "E Ev PS SS" << false;
        QTest::newRow("ПЕ -> ПП -> И -> Э") << reheater << 5 << -1 << "E Ev SS PS" << false;
        QTest::newRow("ЕЦ, ПЕ -> И -> Э") << QStringList{"RBut_E"} << -1 << 0 << "E Ev PS" << false;
        QTest::newRow("ЕЦ, ПЕ II ( И + Э)")
            << QStringList{"RBut_E"} << -1 << 1 << "E Ev PS" << true;
    }

    void bandOrder() {
        QFETCH(QStringList, clicks);
        QFETCH(int, reheaterItem);
        QFETCH(int, superheaterItem);
        QFETCH(QString, order);
        QFETCH(bool, parallel);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        QVERIFY(ShowSideBySide(w));
        for (const QString& name : clicks) Button(w, name.toUtf8().constData())->click();
        if (reheaterItem >= 0) Group(w, "RG_WklPP")->setItemIndex(reheaterItem);
        if (superheaterItem >= 0) Group(w, "RG_WklPE")->setItemIndex(superheaterItem);
        // One reheater outlet temperature for all rows keeps the heads positive in every
        // placement.
        Field(w, "LB_TppE")->setText("350");  // the heads hold for every placement
        // Natural circulation does not take the start's 14 MPa.
        if (clicks.contains("RBut_E")) Field(w, "LB_pRT")->setText("6");
        ClickCalk(w);
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));

        DiagramPlot& plot = *View(w)->plot();
        QCOMPARE(BandOrder(plot), order);
        // End to end from the cold end, each as wide as its load.
        const SgCase& sg = w.sgCase();
        // Walks the bands from the cold end: each must start where the previous one ended,
        // beginning at zero.
        double q = 0;
        for (const DiagramBand& b : plot.bands()) {
            QCOMPARE(b.from, q);
            // Indexed by the section kind's numeric value, so the order economizer, evaporator,
            // superheater, reheater must match that enum.
            const double load[] = {sg.Qek, sg.Qis, sg.Qpe, sg.Qpp};
            const auto kind = static_cast<std::size_t>(plot.diagram()->sections[b.section].kind);
            // Width equals the section's load divided by 1000, e.g. a load of 20000 gives a band
            // 20 wide; the tolerance scales with the total load Qpg.
            QVERIFY(qAbs(b.to - b.from - load[kind] / 1000) < 1e-9 * sg.Qpg);
            q = b.to;
        }
        // The last band ends at the total load on the same scale.
        QVERIFY(qAbs(q - sg.Qpg / 1000) < 1e-9 * sg.Qpg);
        QCOMPARE(SceneTexts(plot.scene()).contains("in parallel"), parallel);
        // Row 3 is the reheater's head, filled only when the reheater scheme is chosen.
        const QString heads = Heads(w)->item(3, HeadsTable::Head)->text();
        QCOMPARE(heads == kNone, !clicks.contains("RB_E_PP"));
        if (clicks.contains("RB_E_PP")) QCOMPARE(heads, Number(sg.dtPp));
    }

    // No two texts overlap and every one lies inside, from the smallest plot
    // to a large one, for a plain case, a crossing and a reheater beside.
    void textsApart_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("scheme");
        // Four sizes times three schemes give twelve rows, the smallest 304×240.
        const QSize sizes[] = {{304, 240}, {420, 330}, {900, 600}, {1600, 1000}};
        const char* const schemes[] = {"start", "crossing", "reheater beside the evaporator"};
        for (const QSize& s : sizes)
            for (int i = 0; i < 3; ++i)
                QTest::addRow("%s at %dx%d", schemes[i], s.width(), s.height()) << s << i;
    }

    void textsApart() {
        QFETCH(QSize, size);
        QFETCH(int, scheme);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        NumberInputs inputs;
        if (scheme == 1) EnterCrossingCase(w, inputs);
        if (scheme == 2) {
            Button(w, "RB_E_PP")->click();
            Group(w, "RG_WklPP")->setItemIndex(1);
            Field(w, "LB_TppE")->setText("350");
        }
        ClickCalk(w);
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
        const DiagramPlot& shown = *View(w)->plot();
        QVERIFY(shown.diagram());
        // A separate plot given the same diagram and bands can be resized freely, without the
        // window's layout.
        DiagramPlot plot(DesignScale::ForScreen());
        plot.setDiagram(*shown.diagram(), shown.bands());
        plot.resize(size);
        const DiagramScene scene = plot.scene();
        QVERIFY(!scene.plot.isEmpty());
        // Every text box must lie within the widget's own rectangle from the origin.
        const QRectF all(QPointF(0, 0), QSizeF(size));
        for (std::size_t i = 0; i < scene.texts.size(); ++i) {
            const SceneText& a = scene.texts[i];
            QVERIFY2(all.contains(a.box), qPrintable(a.text));
            // Each pair is checked once, since j starts after i.
            for (std::size_t j = i + 1; j < scene.texts.size(); ++j)
                QVERIFY2(!a.box.intersects(scene.texts[j].box),
                         qPrintable(a.text + " / " + scene.texts[j].text));
        }
        // The pinch label appears exactly once at every size.
        QCOMPARE(SceneTexts(scene).filter("pinch ").size(), 1);
    }
};

}  // namespace orvanta::testing

// QTEST_MAIN generates main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(orvanta::testing::DiagramTest)
#include "diagram_test.moc"
