// The Surfaces table under the heads: every section sized from the window's
// own calculation, its totals and warnings, a sizing's stop in its place, the
// digits of View ▸ Digits and the grey of an edit.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/commands/case_file_actions.h"
#include "app/diagram/diagram_colours.h"
#include "app/diagram/surfaces_table.h"
#include "app/tests/window_test_support.h"
#include "case/case_sizing.h"
#include "diagram/diagram_bands.h"

namespace orvanta::testing {
namespace {

const QString kNone = QString::fromUtf8("—");

SurfacesTable* Surfaces(const Tfm_LR1& w) {
    return w.findChild<SurfacesTable*>("SurfacesTable");
}

QStringList Row(const SurfacesTable& t, int row) {
    QStringList texts;
    for (int c = 0; c < SurfacesTable::kColumnCount; ++c) texts << t.table().item(row, c)->text();
    return texts;
}

QStringList Cells(const SurfacesTable& t) {
    QStringList texts;
    for (int row = 0; row < kSectionKindCount; ++row) texts += Row(t, row);
    return texts;
}

QSet<QRgb> Inks(const SurfacesTable& t) {
    QSet<QRgb> inks;
    for (int row = 0; row < kSectionKindCount; ++row)
        for (int c = 0; c < SurfacesTable::kColumnCount; ++c)
            inks << t.table().item(row, c)->foreground().color().rgb();
    return inks;
}

// In the digits the window starts with.
QString Number(double v) {
    return QString::fromStdString(
        FormatDigits(v, kStartDigits, QLocale().decimalPoint().toStdString()));
}

}  // namespace

class SurfacesTest : public QObject {
    Q_OBJECT

private slots:
    // Every scheme and a gas: the rows of the sections sized, the others
    // empty, as the core sizes the window's calculation with the defaults.
    void everyScheme_data() {
        QTest::addColumn<QStringList>("clicks");  // button names, or "group:item"
        QTest::addColumn<double>("TtnE");         // natural circulation needs a warmer end
        QTest::newRow("E + Ev + PS, once-through") << QStringList{} << 320.0;
        QTest::newRow("E + Ev, natural") << QStringList{"RB_E_I", "RBut_E"} << 340.0;
        QTest::newRow("E + Ev + PS, natural in parallel")
            << QStringList{"RBut_E", "RG_WklPE:1"} << 340.0;
        QTest::newRow("E + Ev + PS + SS") << QStringList{"RB_E_PP"} << 320.0;
        QTest::newRow("helium") << QStringList{"RG_TN:3"} << 320.0;
    }

    void everyScheme() {
        QFETCH(QStringList, clicks);
        QFETCH(double, TtnE);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        NumberInputs inputs;
        SetInput(w, inputs, CaseInput::TtnE, TtnE);
        ClickAll(w, clicks);
        ClickCalk(w);
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
        QVERIFY(w.currentOutcome() != nullptr);
        const CaseSizing core = SizeOutcome(*w.currentOutcome(), DefaultGeometry());
        QVERIFY2(core.sizing, core.failure ? core.failure->message.c_str() : "");
        const SurfacesTable& t = *Surfaces(w);
        QVERIFY(t.failureText().isEmpty());
        QVERIFY(t.table().isVisibleTo(&t));

        for (int row = 0; row < kSectionKindCount; ++row) {
            const auto kind = static_cast<SectionKind>(row);
            QCOMPARE(t.table().verticalHeaderItem(row)->text(),
                     QString::fromUtf8(ShortSectionName(kind)));
            const SectionSizing* s = nullptr;
            for (const SectionSizing& c : core.sizing->sections)
                if (c.kind == kind) s = &c;
            if (s == nullptr) {
                QCOMPARE(Row(t, row), QStringList(SurfacesTable::kColumnCount, kNone));
                continue;
            }
            QVERIFY(s->area > 0);
            QCOMPARE(Row(t, row),
                     (QStringList{Number(s->area), Number(s->length), Number(s->U_mean),
                                  Number(s->tWallMax), Number(s->qMax),
                                  s->dryoutAt ? Number(*s->dryoutAt) : kNone}));
        }
        QCOMPARE(t.totalsText(),
                 QString::fromUtf8("Total area %1 m², tube mass %2 kg")
                     .arg(Number(core.sizing->totalArea), Number(core.sizing->tubeMass)));
        QStringList warnings;
        for (const std::string& text : core.sizing->warnings)
            warnings << QString::fromStdString(text);
        QCOMPARE(t.warningsText(), warnings.join('\n'));
    }

    // A sizing that stops leaves the balance's results and shows its message
    // where the table was, with no error box: a tube wall that leaves no bore,
    // as a case file gives it, and lines that cross inside a section.
    void stopInTheTablesPlace() {
        QTemporaryDir dir;
        const QString file = dir.filePath("thick.json");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(R"({"geometry": {"economizer": {"wall": 30}}})");
        }
        ReportedErrors errors;
        Tfm_LR1 thick(errors.reporter());
        QCOMPARE(thick.caseFile().openFile(file), CaseFileActions::Opened::Calculated);
        Tfm_LR1 crossed(errors.reporter());
        NumberInputs inputs;
        EnterCrossingCase(crossed, inputs);
        ClickCalk(crossed);
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));

        const struct {
            const Tfm_LR1& window;
            const char* starts;
        } stops[] = {{thick, "geometry.economizer.wall = 30 mm"},
                     {crossed, "economizer: the coolant and water lines cross"}};
        for (const auto& [w, starts] : stops) {
            QVERIFY(w.currentResults() != nullptr);
            QVERIFY(!Field(w, "LbEd_Gtn")->text().isEmpty());
            const SurfacesTable& t = *Surfaces(w);
            QVERIFY2(t.failureText().startsWith(starts), qPrintable(t.failureText()));
            QVERIFY(!t.table().isVisibleTo(&t));
            QVERIFY(t.totalsText().isEmpty());
        }
    }

    // A balance that stops sizes nothing: the table empties, no second box.
    void balanceStopEmptiesTheTable() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        ClickCalk(w);
        QVERIFY(!Surfaces(w)->totalsText().isEmpty());
        NumberInputs inputs;
        SetInput(w, inputs, CaseInput::TtnE, 200);
        ClickCalk(w);
        QCOMPARE(errors.texts.size(), 1);
        QCOMPARE(Cells(*Surfaces(w)),
                 QStringList(kSectionKindCount * SurfacesTable::kColumnCount, kNone));
        QVERIFY(Surfaces(w)->failureText().isEmpty());
        QVERIFY(Surfaces(w)->totalsText().isEmpty());
    }

    // View ▸ Digits rounds the table as it rounds the results, and the full
    // digits come back.
    void digits() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        w.findChild<QAction*>("actionDigits15")->trigger();
        ClickCalk(w);
        const SurfacesTable& t = *Surfaces(w);
        const QStringList full = Cells(t);
        w.findChild<QAction*>("actionDigits4")->trigger();
        const QStringList four = Cells(t);
        int numbers = 0;
        CompareRoundedToFour(full, four, numbers);
        QVERIFY(numbers >= 15);  // three sections, five numbers each
        w.findChild<QAction*>("actionDigits15")->trigger();
        QCOMPARE(Cells(t), full);
    }

    // Under the table, which geometry the sizing took and the bundle it
    // models: the defaults for a case without its own, the case's own once it
    // has one, said of the sizing shown until the next Calk sizes again.
    void saysWhatItSizedWith() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        const SurfacesTable& t = *Surfaces(w);
        const auto* basis = t.findChild<QLabel*>("SurfacesBasis");
        QVERIFY(!basis->isVisibleTo(&t));
        ClickCalk(w);
        QVERIFY(basis->isVisibleTo(&t));
        QVERIFY(t.basisText().startsWith("Sized with the default tube geometry"));
        QVERIFY(t.basisText().contains("counter-flow bundle of straight tubes"));
        QVERIFY(t.basisText().contains("triangular lattice"));
        Geometry more = DefaultGeometry();
        more[SectionKind::Evaporator].tubes = 1200;
        w.setGeometry(more);
        QVERIFY(t.basisText().startsWith("Sized with the default tube geometry"));
        ClickCalk(w);
        QVERIFY(t.basisText().startsWith("Sized with the case's own tube geometry"));
        w.resetToStart();
        QVERIFY(!basis->isVisibleTo(&t));
        ClickCalk(w);
        QVERIFY(t.basisText().startsWith("Sized with the default tube geometry"));
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
    }

    // Inputs that make no physical sense and leave the sizing to the
    // machine's arithmetic (a negative steam output) are named in the table's
    // place by the window's captions, not by the arithmetic's fault.
    void impossibleInputsNamed() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        NumberInputs inputs;
        SetInput(w, inputs, CaseInput::D, -100);
        ClickCalk(w);
        QVERIFY(errors.texts.isEmpty());
        const QString failure = Surfaces(w)->failureText();
        QVERIFY2(failure.contains("D = -100 kg/s: the steam output is not above 0"),
                 qPrintable(failure));
        QVERIFY(!failure.contains("Floating point"));
    }

    // An edit greys the table and its totals as it greys the results; the
    // next Calk draws them in their inks again.
    void staleGreyed() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        ClickCalk(w);
        const SurfacesTable& t = *Surfaces(w);
        const auto totalsInk = [&] {
            return t.findChild<QLabel*>("SurfacesTotals")->palette().color(QPalette::WindowText);
        };
        QVERIFY(!Inks(t).contains(kStaleInk.rgb()));
        const QColor ink = totalsInk();
        QVERIFY(ink != kStaleInk);
        NumberInputs inputs;
        SetInput(w, inputs, CaseInput::D, 101);
        QVERIFY(t.stale());
        QCOMPARE(Inks(t), QSet<QRgb>{kStaleInk.rgb()});
        QCOMPARE(totalsInk(), kStaleInk);
        ClickCalk(w);
        QVERIFY(!t.stale());
        QVERIFY(!Inks(t).contains(kStaleInk.rgb()));
        QCOMPARE(totalsInk(), ink);
    }
};

}  // namespace orvanta::testing

QTEST_MAIN(orvanta::testing::SurfacesTest)
#include "surfaces_test.moc"
