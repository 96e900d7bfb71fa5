// The window at start and its option handlers.
#include <QtTest>

#include "app/tests/window_test_support.h"
#include "case/option_choices.h"

namespace orvanta::testing {
namespace {

// The controls whose enabling the handlers decide.
const char* const kSwitched[] = {"LB_D",    "LB_pRT", "LB_Tpar",  "LB_Tpw",  "LB_pTN",  "LB_TtnB",
                                 "LB_TtnE", "LB_Dpp", "LB_Ppp",   "LB_TppB", "LB_XppB", "LB_TppE",
                                 "LB_Apr",  "LB_Kz",  "RG_WklPP", "RG_WklPE"};

// Collects the names of the enabled controls in kSwitched's order, not in the order they were
// enabled. Every name in kSwitched must name a widget of the window, because the result of
// findChild is used without a check.
QStringList EnabledControls(const Tfm_LR1& w) {
    QStringList enabled;
    for (const char* name : kSwitched)
        if (w.findChild<QWidget*>(name)->isEnabled()) enabled << name;
    return enabled;
}

// This is in kSwitched's order because startState compares it with EnabledControls unsorted.
// LB_pTN, which comes between LB_Tpw and LB_TtnB in kSwitched, is off at the start, as are all the
// reheater and blowdown fields.
const QStringList kStartEnabled = {"LB_D", "LB_pRT", "LB_Tpar", "LB_Tpw", "LB_TtnB", "LB_TtnE"};

// Pairs a control's object name with the text it is expected to show. Here that text is a caption,
// and in startState it is a field's initial text.
struct Captioned {
    const char* name;
    const char* caption;
};

// Every caption, written out here rather than taken from the window's tables.
const Captioned kCaptions[] = {
    {"Label1", "Исходные данные"},
    {"Label2", "Результаты расчета"},
    {"Button2", "Calk"},
    {"BitBtn1", "&Close"},
    {"RG_TN", "Coolant"},
    {"GB1_STR", "Scheme of a SG"},
    {"RB_E_I", "E + Ev"},
    {"RB_E_PE", "E + Ev + PS"},
    {"RB_E_PP", "E + Ev + PS + SS"},
    {"RG_WklPP", "Включение ПП "},
    {"RG_WklPE", "Включение ПЕ в ПГ с ЕЦ"},
    {"GB_IS", "Тип испарителя"},
    {"RBut_E", "ЕЦ"},
    {"RBut_P", "прямоточный"},
    {"LB_D", "D, кг/с = "},
    {"LB_pRT", "Pп, МПа = "},
    {"LB_Tpar", "Tп, С = "},
    {"LB_Tpw", "Tпв, С = "},
    {"LB_pTN", "P1, МПа = "},
    {"LB_TtnB", "T'1, С = "},
    {"LB_TtnE", "T''1, С = "},
    {"LB_Dpp", "Dпп, кг/с = "},
    {"LB_Ppp", "Pпп, МПа = "},
    {"LB_TppB", "Tпп.вх, С = "},
    {"LB_XppB", "Xпп.вх = "},
    {"LB_TppE", "Tпп.вых, С = "},
    {"LB_Apr", "Aпр, % = "},
    {"LB_Kz", "Kц = "},
    {"LbEd_Gtn", "G, кг/с "},
    {"LbEd_Gek", "Ge, кг/с "},
    {"LbEd_Gis", "Gev, кг/с "},
    {"LbEd_Gpe", "Gps, кг/с "},
    {"Lbed_Gpp", "Gss, кг/с "},
    {"LbEd_Qpg", "Qsg, МВт "},
    {"LbEd_Qek", "Qe, МВт "},
    {"LbEd_Qis", "Qev, МВт "},
    {"LbEd_Qpe", "Qps, МВт "},
    {"LbEd_Qpp", "Qss, МВт "},
    {"lbEd_dtminIs", "dTmin.ev, С "},
    {"LbEd_TtnIsE", "T1out.ev, С "},
    {"LbEd_TtnPeE", "T1out.ps, С "},
    {"LbEd_TtnPPe", "T1out.ss, С "},
    {"LbEd_Tz", "Tц, С "},
    {"Lb_Ts", "Ts, C "},
};

// The casts are tried in order and the first match wins, so a LabeledEdit gives its label's text
// rather than anything else it may show. A control of none of these types gives a placeholder that
// no expected caption equals.
QString CaptionOf(const QObject* o) {
    if (auto* f = qobject_cast<const LabeledEdit*>(o)) return f->label()->text();
    if (auto* g = qobject_cast<const QGroupBox*>(o)) return g->title();
    if (auto* b = qobject_cast<const QAbstractButton*>(o)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(o)) return l->text();
    return QStringLiteral("<no caption>");
}

// The three columns, each top to bottom.
const char* const kInputColumn[] = {"LB_D",    "LB_pRT",  "LB_Tpar", "LB_Tpw", "LB_pTN",
                                    "LB_TtnB", "LB_TtnE", "LB_Dpp",  "LB_Ppp", "LB_TppB",
                                    "LB_XppB", "LB_TppE", "LB_Apr",  "LB_Kz"};
// RG_WklPP and RG_WklPE lie between the coolant and scheme groups and the evaporator group,
// whatever their enabled state.
const char* const kOptionColumn[] = {"RG_TN", "GB1_STR", "RG_WklPP", "RG_WklPE", "GB_IS"};
const char* const kResultColumn[] = {"LbEd_Gtn",    "LbEd_Gek",    "LbEd_Gis",     "LbEd_Gpe",
                                     "Lbed_Gpp",    "LbEd_Qpg",    "LbEd_Qek",     "LbEd_Qis",
                                     "LbEd_Qpe",    "LbEd_Qpp",    "lbEd_dtminIs", "LbEd_TtnIsE",
                                     "LbEd_TtnPeE", "LbEd_TtnPPe", "LbEd_Tz",      "Lb_Ts"};

// Where the named controls lie in the window, in the order named.
template <std::size_t N>
QList<QRect> Rows(const Tfm_LR1& w, const char* const (&names)[N]) {
    // Each rectangle is in the window's coordinates, so controls with different parents, such as
    // group boxes and panels, can be compared directly.
    QList<QRect> rows;
    for (const char* name : names) {
        const auto* c = w.findChild<QWidget*>(name);
        // mapTo takes the control's own origin through all its parents. For example, a control at
        // (10, 5) in a box that lies at (300, 40) in the window comes out at (310, 45).
        rows << QRect(c->mapTo(&w, QPoint(0, 0)), c->size());
    }
    return rows;
}

}  // namespace

// Each test builds its own window on a fresh ReportedErrors, so no state carries from one test to
// the next.
class OptionsTest : public QObject {
    Q_OBJECT

private slots:
    void startState() {
        ReportedErrors errors;
        // The window reports its errors through the reporter it is given, so texts holds
        // everything the construction reported.
        Tfm_LR1 w(errors.reporter());
        QVERIFY(errors.texts.isEmpty());

        const SgCase& sg = w.sgCase();
        // The start state is natrium (RG_TN item 1), a once-through evaporator with RBut_P
        // checked, and set 2 with RB_E_PE checked. Set 2 carries a superheater but no reheater,
        // which matches the "YN" flags of set 2 in handlerTable.
        QCOMPARE(sg.CoolantCode, 'N');
        QCOMPARE(sg.EvaporatorKind, 'P');
        QCOMPARE(sg.SectionSet, 2);
        QCOMPARE(sg.SuperheaterFlag, 'Y');
        QCOMPARE(sg.ReheaterFlag, 'N');
        // Code 11 belongs to the reheater group's item 0, as reheaterItems maps it in
        // everySchemeShowsWhatItCalculates.
        QCOMPARE(sg.ReheaterPlacement, 11);
        QCOMPARE(EnabledControls(w), kStartEnabled);
        QVERIFY(Button(w, "RB_E_PE")->isChecked());
        QVERIFY(Button(w, "RBut_P")->isChecked());
        QVERIFY(!Button(w, "RBut_E")->isChecked());
        QCOMPARE(Group(w, "RG_TN")->itemIndex(), 1);
        QCOMPARE(Group(w, "RG_WklPP")->itemIndex(), 0);
        // The series placement, which the calculation takes, though the group is off.
        QCOMPARE(Group(w, "RG_WklPE")->itemIndex(), 0);
        // The picture is the chosen scheme's, not the disabled placement group's.
        QCOMPARE(w.findChild<SchemeView*>("Image1")->image(),
                 DrawnScheme(kOnceThrough, kSetWithSuperheater, kSuperheaterSeries));

        // The decimal separator is a comma, as in "0,4", so these texts are compared as strings
        // rather than as numbers.
        const Captioned initialTexts[] = {
            {"LB_D", "100"},    {"LB_pRT", "14"},   {"LB_pTN", "15"},   {"LB_Tpw", "210"},
            {"LB_Tpar", "490"}, {"LB_TtnB", "525"}, {"LB_TtnE", "320"}, {"LB_Dpp", "80"},
            {"LB_TppB", "260"}, {"LB_TppE", "490"}, {"LB_XppB", "2"},   {"LB_Ppp", "0,4"},
            {"LB_Apr", "0,2"},  {"LB_Kz", "6"}};
        for (const Captioned& f : initialTexts)
            QCOMPARE(Field(w, f.name)->text(), QString::fromUtf8(f.caption));
        // One empty string is expected for each result control, so every result field starts
        // blank.
        QCOMPARE(ResultTexts(w), QStringList(kResultControls.size(), QString()));

        // No handler touches the fixed options, the inputs or the results.
        QCOMPARE(sg.FlowEk, '\0');
        // The superheater placement stays 0 until Calk. everySchemeShowsWhatItCalculates checks
        // the values it takes after Calk.
        QCOMPARE(sg.SuperheaterPlacement, 0);
        // Compares against a default-constructed case, so the test does not depend on the
        // particular default values of D and Kz.
        const SgCase zero;
        QCOMPARE(sg.D, zero.D);
        QCOMPARE(sg.Kz, zero.Kz);
        // kResultFields holds pointers to members, so one loop checks every result value of the
        // case.
        for (const ResultField& f : kResultFields) QCOMPARE(sg.*f.value, 0.0);
        QCOMPARE(sg.dtEk, 0.0);
    }

    void windowFrame() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        QCOMPARE(w.objectName(), QString("fm_LR1"));
        QCOMPARE(w.windowTitle(), QString::fromUtf8("Моделирующая программа  \"Orvanta\""));
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
        // A window whose minimum and maximum sizes differ can be resized.
        QVERIFY(w.minimumSize() != w.maximumSize());  // resizable
        // The controls' panel at the size the window asks for: 1517 × 858 at
        // 120 pixels per inch, scaled to the screen.
        w.resize(w.sizeHint());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The design is measured at 120 pixels per inch. At 96 the scale is 0.8, so the expected
        // panel is 1214 × 686 (1213.6 and 686.4 rounded).
        const double scale = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 120;
        QCOMPARE(w.findChild<QWidget*>("ControlPanel")->size(),
                 QSize(qRound(1517 * scale), qRound(858 * scale)));
    }

    void captions() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        // Controls are looked up as plain QObjects, so any type matches the name. QVERIFY2 puts
        // the missing name in the failure message.
        for (const Captioned& c : kCaptions) {
            const QObject* control = w.findChild<QObject*>(c.name);
            QVERIFY2(control, c.name);
            QCOMPARE(CaptionOf(control), QString::fromUtf8(c.caption));
        }
        // Reads a group's item texts by index, so the list order is the order of the items.
        const auto items = [&](const char* group) {
            QStringList texts;
            for (int i = 0; i < Group(w, group)->count(); ++i)
                texts << Group(w, group)->button(i)->text();
            return texts;
        };
        // These are six reheater placements, items 0 to 5, which match the codes 11 to 16 in
        // reheaterItems and placementPictures.
        QCOMPARE(items("RG_WklPP"),
                 QString::fromUtf8("(ПП  II  ПЕ) -> И -> Э|ПЕ -> (ПП  II  И) -> Э|"
                                   "ПЕ -> И -> (ПП  II  Э)|ПЕ -> (ПП  II  Э+И)|"
                                   "ПП -> ПЕ -> И -> Э|ПЕ -> ПП -> И -> Э")
                     .split('|'));
        // These are the two superheater placements, series and parallel, whose codes are 1 and 11.
        QCOMPARE(items("RG_WklPE"), QString::fromUtf8("ПЕ -> И -> Э|ПЕ II ( И + Э)").split('|'));
        // The radio buttons must be direct children of their group box, not just somewhere inside
        // the window.
        for (const char* name : {"RB_E_I", "RB_E_PE", "RB_E_PP"})
            QCOMPARE(Button(w, name)->parent()->objectName(), QString("GB1_STR"));
        for (const char* name : {"RBut_E", "RBut_P"})
            QCOMPARE(Button(w, name)->parent()->objectName(), QString("GB_IS"));
    }

    // Inputs, options and results side by side, left to right; the picture
    // right of them in a window as wide as it asks for, under them in a
    // smaller one.
    void columns_data() {
        QTest::addColumn<bool>("wide");
        // The wide row uses the window's size hint; the narrow row forces 1024 × 700.
        QTest::newRow("as designed") << true;
        QTest::newRow("1024 x 700") << false;
    }
    void columns() {
        QFETCH(bool, wide);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        w.resize(wide ? w.sizeHint() : QSize(1024, 700));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QList<QRect> extents;
        // The columns are taken in their left-to-right order: inputs, options, results.
        for (const QList<QRect>& rows :
             {Rows(w, kInputColumn), Rows(w, kOptionColumn), Rows(w, kResultColumn)}) {
            // Each extent starts as the first control's rectangle and grows by union with every
            // following one. QRect::bottom is the last pixel row, so a row may begin on that line.
            QRect extent = rows.front();
            for (qsizetype i = 1; i < rows.size(); ++i) {
                QVERIFY(rows[i].top() >= rows[i - 1].bottom());
                extent |= rows[i];
            }
            extents << extent;
        }
        // The columns must not overlap, and each must end strictly left of the next one's start.
        for (qsizetype i = 1; i < extents.size(); ++i)
            QVERIFY(extents[i - 1].right() < extents[i].left());
        // Rows deduces N from a braced list, so one control's rectangle is read the same way as a
        // column's.
        const QRect picture = Rows(w, {"Image1"}).front();
        const QRect bar = Rows(w, {"Panel1"}).front();
        // When the window is wide the picture sits to the right of the result column. When it is
        // narrow every column ends above the bar, and the bar ends above the picture.
        if (wide) {
            QVERIFY(extents.back().right() < picture.left());
        } else {
            for (const QRect& column : extents) QVERIFY(column.bottom() < bar.top());
            QVERIFY(bar.bottom() < picture.top());
        }
    }

    // Each row: the buttons clicked in order after the start, then the state.
    void handlerTable_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<char>("kind");
        QTest::addColumn<int>("set");
        // Two characters, each 'Y' or 'N': the superheater flag, then the reheater flag.
        QTest::addColumn<QString>("flags");  // superheater, reheater
        QTest::addColumn<QStringList>("enabled");

        // These fields are enabled in every row. LB_Tpar is added only where there is a
        // superheater, and LB_pTN never is, because the coolant stays natrium.
        const QStringList base = {"LB_D", "LB_pRT", "LB_Tpw", "LB_TtnB", "LB_TtnE"};
        const QStringList reheater = {"LB_Dpp", "LB_Ppp", "LB_TppB", "LB_XppB", "LB_TppE"};
        const QStringList blowdown = {"LB_Apr", "LB_Kz"};

        // Set 1 has neither a superheater nor a reheater, so only the base fields remain enabled.
        QTest::newRow("E + Ev") << QStringList{"RB_E_I"} << 'P' << 1 << "NN" << base;
        // Set 4 enables the reheater's five fields and its placement group.
        QTest::newRow("E + Ev + PS + SS") << QStringList{"RB_E_PP"} << 'P' << 4 << "YY"
                                          << base + QStringList{"LB_Tpar", "RG_WklPP"} + reheater;
        // ЕЦ keeps set 2 and adds the superheater placement group and the blowdown fields LB_Apr
        // and LB_Kz.
        QTest::newRow("ЕЦ") << QStringList{"RBut_E"} << 'E' << 2 << "YN"
                            << base + QStringList{"LB_Tpar", "RG_WklPE"} + blowdown;
        QTest::newRow("ЕЦ, E + Ev")
            << QStringList{"RBut_E", "RB_E_I"} << 'E' << 1 << "NN" << base + blowdown;
        QTest::newRow("ЕЦ, E + Ev, E + Ev + PS")
            << QStringList{"RBut_E", "RB_E_I", "RB_E_PE"} << 'E' << 2 << "YN"
            << base + QStringList{"LB_Tpar", "RG_WklPE"} + blowdown;
        // The reheater forces the once-through evaporator.
        QTest::newRow("ЕЦ, E + Ev + PS + SS")
            << QStringList{"RBut_E", "RB_E_PP"} << 'P' << 4 << "YY"
            << base + QStringList{"LB_Tpar", "RG_WklPP"} + reheater;
        // ЕЦ keeps the set and its fields but takes the placement group away...
        QTest::newRow("E + Ev + PS + SS, ЕЦ")
            << QStringList{"RB_E_PP", "RBut_E"} << 'E' << 4 << "YY"
            << base + QStringList{"LB_Tpar"} + reheater + blowdown;
        // ... and прямоточный does not give it back.
        QTest::newRow("E + Ev + PS + SS, ЕЦ, прямоточный")
            << QStringList{"RB_E_PP", "RBut_E", "RBut_P"} << 'P' << 4 << "YY"
            << base + QStringList{"LB_Tpar"} + reheater;
        // Going from set 4 back to set 2 turns the reheater fields and RG_WklPP off. RG_WklPE
        // stays off because the evaporator is once-through.
        QTest::newRow("E + Ev + PS + SS, E + Ev + PS")
            << QStringList{"RB_E_PP", "RB_E_PE"} << 'P' << 2 << "YN"
            << base + QStringList{"LB_Tpar"};
    }

    void handlerTable() {
        QFETCH(QStringList, clicks);
        QFETCH(char, kind);
        QFETCH(int, set);
        QFETCH(QString, flags);
        QFETCH(QStringList, enabled);

        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        // The clicks run in the row's order, because a later click can undo what an earlier one
        // set.
        for (const QString& name : clicks) Button(w, name.toUtf8().constData())->click();

        QCOMPARE(w.sgCase().EvaporatorKind, kind);
        QCOMPARE(w.sgCase().SectionSet, set);
        // flags[0] is the superheater flag and flags[1] the reheater flag.
        QCOMPARE(w.sgCase().SuperheaterFlag, flags[0].toLatin1());
        QCOMPARE(w.sgCase().ReheaterFlag, flags[1].toLatin1());
        QCOMPARE(Button(w, "RBut_E")->isChecked(), kind == 'E');
        QCOMPARE(Button(w, "RBut_P")->isChecked(), kind == 'P');
        // Both lists are sorted, so here, unlike in startState, the order of enabling does not
        // matter.
        QStringList actual = EnabledControls(w);
        actual.sort();
        enabled.sort();
        QCOMPARE(actual, enabled);
        // No sequence of clicks in the table may report an error.
        QVERIFY(errors.texts.isEmpty());
    }

    // Every scheme: after Calk each option group shows one choice, and the
    // choice the calculation took, the superheater's placement included
    // where its group is off. Each row: the clicks, then the set, the kind and
    // the superheater placement the calculation takes.
    void everySchemeShowsWhatItCalculates_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("set");
        QTest::addColumn<char>("kind");
        QTest::addColumn<int>("superheater");
        // These are the superheater placement codes that RG_WklPE's items 0 and 1 stand for.
        const int series = 1, parallel = 11;
        QTest::newRow("once-through, E + Ev") << QStringList{"RB_E_I"} << 1 << 'P' << series;
        // An empty click list checks the start state itself.
        QTest::newRow("once-through, E + Ev + PS") << QStringList{} << 2 << 'P' << series;
        // Set 4 still takes the series superheater placement. The superheater group is off in set
        // 4.
        QTest::newRow("once-through, E + Ev + PS + SS, 3rd placement")
            << QStringList{"RB_E_PP", "RG_WklPP:2"} << 4 << 'P' << series;
        QTest::newRow("ЕЦ, E + Ev") << QStringList{"RBut_E", "RB_E_I"} << 1 << 'E' << series;
        QTest::newRow("ЕЦ, E + Ev + PS") << QStringList{"RBut_E"} << 2 << 'E' << series;
        QTest::newRow("ЕЦ, E + Ev + PS, in parallel")
            << QStringList{"RBut_E", "RG_WklPE:1"} << 2 << 'E' << parallel;
        // The parallel placement chosen under ЕЦ is kept after the switch to once-through.
        QTest::newRow("ЕЦ, in parallel, then once-through")
            << QStringList{"RBut_E", "RG_WklPE:1", "RBut_P"} << 2 << 'P' << parallel;
        QTest::newRow("E + Ev + PS + SS, ЕЦ")
            << QStringList{"RB_E_PP", "RBut_E"} << 4 << 'E' << series;
    }

    void everySchemeShowsWhatItCalculates() {
        QFETCH(QStringList, clicks);
        QFETCH(int, set);
        QFETCH(char, kind);
        QFETCH(int, superheater);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        // The options are chosen first, and only then does Calk take them into the case.
        ClickAll(w, clicks);
        ClickCalk(w);
        const SgCase& sg = w.sgCase();
        QCOMPARE(sg.SectionSet, set);
        QCOMPARE(sg.EvaporatorKind, kind);
        QCOMPARE(sg.SuperheaterPlacement, superheater);
        // Exactly one set button may be checked, the one whose value equals the case's set.
        const std::pair<const char*, int> sets[] = {{"RB_E_I", 1}, {"RB_E_PE", 2}, {"RB_E_PP", 4}};
        for (const auto& [name, value] : sets) QCOMPARE(Button(w, name)->isChecked(), value == set);
        QCOMPARE(Button(w, "RBut_E")->isChecked(), kind == 'E');
        QCOMPARE(Button(w, "RBut_P")->isChecked(), kind == 'P');
        // The items' codes as the groups' captions list them.
        const int superheaterItems[] = {1, 11};
        const int reheaterItems[] = {11, 12, 13, 14, 15, 16};
        // The checked item's index picks its code, so the group shows what was calculated. For
        // example, item 1 gives 11, the parallel placement.
        QCOMPARE(superheaterItems[Group(w, "RG_WklPE")->itemIndex()], sg.SuperheaterPlacement);
        QCOMPARE(reheaterItems[Group(w, "RG_WklPP")->itemIndex()], sg.ReheaterPlacement);
        // The coolant group must show some item, not an empty selection.
        QVERIFY(Group(w, "RG_TN")->itemIndex() >= 0);
    }

    // A case that names no superheater placement (a file of the reheater's
    // set, or an older one) shows the series one it is calculated with.
    void caseWithoutPlacementShowsSeries() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Button(w, "RBut_E")->click();
        // Chooses the parallel item directly on the group, so after Calk the case holds 11.
        Group(w, "RG_WklPE")->setItemIndex(1);
        ClickCalk(w);
        SgCase sg = w.sgCase();
        QCOMPARE(sg.SuperheaterPlacement, 11);
        // 0 stands for a case that names no superheater placement.
        sg.SuperheaterPlacement = 0;
        w.presentCase(sg);
        QCOMPARE(Group(w, "RG_WklPE")->itemIndex(), 0);
        // Presenting the case selects the series item and makes the case hold 1, the series code.
        QCOMPARE(w.sgCase().SuperheaterPlacement, 1);
    }

    void coolantChoices_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<char>("code");
        const struct {
            const char* caption;
            char code;
        } coolants[] = {{"water", 'W'},
                        {"natrium (Na)", 'N'},
                        {"kalium (K)", 'K'},
                        {"plumbum (Pb)", 'P'},
                        {"helium (He)", 'H'},
                        {"СО2", 'C'},  // Cyrillic С and О
                        {"44,5% Pb + 55,5% Bi", 'B'},
                        {"44% Na + 56% K", 'S'}};
        // Item numbers count from 0 in the order of the table, so the rows must follow RG_TN's
        // items. Natrium, for example, is item 1.
        int item = 0;
        for (const auto& c : coolants)
            QTest::newRow(c.caption) << item++ << QString::fromUtf8(c.caption) << c.code;
    }

    // Water, helium and CO2 enable the coolant pressure, which sets their
    // density; its text stays either way.
    void coolantChoices() {
        QFETCH(int, item);
        QFETCH(QString, caption);
        QFETCH(char, code);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        QCOMPARE(Group(w, "RG_TN")->button(item)->text(), caption);
        // The start is natrium. Clicking water and then the row's item means at least one click
        // changes the selection, so the handler runs for every row, water included.
        Group(w, "RG_TN")->button(0)->click();
        Group(w, "RG_TN")->button(item)->click();
        QCOMPARE(w.sgCase().CoolantCode, code);
        // Only water, helium and CO2 enable the pressure field.
        QCOMPARE(Field(w, "LB_pTN")->isEnabled(), code == 'W' || code == 'H' || code == 'C');
        // The pressure text stays "15", the start value, whatever the coolant.
        QCOMPARE(Field(w, "LB_pTN")->text(), QString("15"));
    }

    // A click on the checked button runs no handler: what it would reset stays.
    void checkedButtonRunsNoHandler() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        // Turns on, by hand, fields that the handlers of the already checked choices keep off. If
        // any of those handlers ran, these fields would show it.
        Field(w, "LB_Dpp")->setEnabled(true);
        Field(w, "LB_Apr")->setEnabled(true);
        Field(w, "LB_pTN")->setEnabled(true);
        Button(w, "RB_E_PE")->click();
        Button(w, "RBut_P")->click();
        Group(w, "RG_TN")->button(1)->click();
        // Setting the current item again also runs no handler.
        Group(w, "RG_TN")->setItemIndex(1);
        QVERIFY(Field(w, "LB_Dpp")->isEnabled());
        QVERIFY(Field(w, "LB_Apr")->isEnabled());
        QVERIFY(Field(w, "LB_pTN")->isEnabled());
        QVERIFY(Button(w, "RB_E_PE")->isChecked());
    }

    // Clearing a group's selection runs no handler; its handler then does nothing.
    void clearedGroupRunsNoHandler() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Group(w, "RG_TN")->button(0)->click();
        // An index of -1 leaves no item checked.
        Group(w, "RG_TN")->setItemIndex(-1);
        QCOMPARE(Group(w, "RG_TN")->itemIndex(), -1);
        // Calls the handler directly with no sender. With nothing selected it changes neither the
        // coolant code nor the pressure field that water enabled.
        w.RG_TNClick(nullptr);
        QCOMPARE(w.sgCase().CoolantCode, 'W');
        QVERIFY(Field(w, "LB_pTN")->isEnabled());
    }
};

}  // namespace orvanta::testing

// Supplies main, which runs every private slot of OptionsTest.
QTEST_MAIN(orvanta::testing::OptionsTest)
#include "options_test.moc"
