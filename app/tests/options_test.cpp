// The window at start and its option handlers.
#include <QtTest>

#include "app/option_choices.h"
#include "app/tests/window_test_support.h"

namespace orvanta::testing {
namespace {

// The controls whose enabling the handlers decide.
const char* const kSwitched[] = {"LB_D",    "LB_pRT",  "LB_Tpar", "LB_Tpw",  "LB_pTN",
                                 "LB_TtnB", "LB_TtnE", "LB_Dpp",  "LB_Ppp",  "LB_TppB",
                                 "LB_XppB", "LB_TppE", "LB_Apr",  "LB_Kz",   "RG_WklPP",
                                 "RG_WklPE"};

// Names come back in kSwitched's order, not click order, so startState can compare against a fixed
// list while handlerTable sorts both sides first.
QStringList EnabledControls(const Tfm_LR1& w) {
    QStringList enabled;
    for (const char* name : kSwitched)
        if (w.findChild<QWidget*>(name)->isEnabled()) enabled << name;
    return enabled;
}

// Kept in kSwitched's order because startState compares it unsorted. LB_pTN is left out because
// the start coolant code is 'N', and coolantChoices shows only 'W' enables it.
const QStringList kStartEnabled = {"LB_D", "LB_pRT", "LB_Tpar", "LB_Tpw", "LB_TtnB", "LB_TtnE"};

}  // namespace

// Every slot builds its own window with a fresh error reporter, so no option or enabling carries
// over from one test to the next.
class OptionsTest : public QObject {
    Q_OBJECT

private slots:
    void startState() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        // Building the window alone must report nothing.
        QVERIFY(errors.texts.isEmpty());

        // A reference to the window's live case, so every check below reads the state the
        // constructor and handlers left.
        const SgCase& sg = w.sgCase();
        QCOMPARE(sg.CoolantCode, 'N');
        QCOMPARE(sg.EvaporatorKind, 'P');
        QCOMPARE(sg.SectionSet, 2);
        QCOMPARE(sg.SuperheaterFlag, 'Y');
        QCOMPARE(sg.ReheaterFlag, 'N');
        QCOMPARE(sg.ReheaterPlacement, 11);
        // Compared unsorted, so the enabled controls and their order both have to match.
        QCOMPARE(EnabledControls(w), kStartEnabled);
        QVERIFY(Button(w, "RB_E_PE")->isChecked());
        QVERIFY(Button(w, "RBut_P")->isChecked());
        QVERIFY(!Button(w, "RBut_E")->isChecked());
        QCOMPARE(Group(w, "RG_TN")->itemIndex(), 1);
        QCOMPARE(Group(w, "RG_WklPP")->itemIndex(), 0);
        // -1 means no item is selected in the natural-circulation placement group at start.
        QCOMPARE(Group(w, "RG_WklPE")->itemIndex(), -1);
        // The picture of the disabled placement group is shown all the same.
        QCOMPARE(w.findChild<SchemeView*>("Image1")->image(), QImage("FILE/ppIIpe.jpg"));

        // Each input field shows its declared initial text before any Calk.
        for (const InputField& f : kInputFields)
            QCOMPARE(Field(w, f.name)->text(), QString::fromUtf8(f.initialText));
        // One empty string per result field: the result captions stay blank until a calculation
        // runs.
        QCOMPARE(ResultTexts(w), QStringList(kResultFields.size(), QString()));

        // No handler touches the fixed options, the inputs or the results.
        QCOMPARE(sg.FlowEk, '\0');
        // SuperheaterPlacement stays 0 although ReheaterPlacement starts at 11, so the start sets
        // only the reheater's placement.
        QCOMPARE(sg.SuperheaterPlacement, 0);
        // A default-built SgCase gives the untouched values, so D and Kz must equal whatever it
        // holds rather than a literal.
        const SgCase zero;
        QCOMPARE(sg.D, zero.D);
        QCOMPARE(sg.Kz, zero.Kz);
        // f.value is a pointer to a double member of SgCase, so sg.*f.value reads each result
        // field in turn.
        for (const ResultField& f : kResultFields) QCOMPARE(sg.*f.value, 0.0);
        QCOMPARE(sg.dtEk, 0.0);
    }

    void windowFrame() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        QCOMPARE(w.objectName(), QString("fm_LR1"));
        QCOMPARE(w.windowTitle(), QString::fromUtf8("Моделирующая программа  \"Orvanta\""));
        // Equal minimum and maximum sizes pin the window, which fits the missing maximize button
        // checked below.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        // 1517 × 858 at 120 pixels per inch, scaled to the screen.
        const double scale = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 120;
        // At 96 logical dpi the scale is 0.8, so the width is qRound(1213.6) = 1214 and the height
        // qRound(686.4) = 686.
        QCOMPARE(w.width(), qRound(1517 * scale));
        QCOMPARE(w.height(), qRound(858 * scale));
    }

    // Each row: the buttons clicked in order after the start, then the state.
    void handlerTable_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<char>("kind");
        QTest::addColumn<int>("set");
        // Two characters, superheater flag then reheater flag, which handlerTable reads one at a
        // time through toLatin1.
        QTest::addColumn<QString>("flags");  // superheater, reheater
        QTest::addColumn<QStringList>("enabled");

        // Unlike kStartEnabled, base leaves out LB_Tpar. Rows add LB_Tpar back exactly where the
        // superheater flag is 'Y'.
        const QStringList base = {"LB_D", "LB_pRT", "LB_Tpw", "LB_TtnB", "LB_TtnE"};
        const QStringList reheater = {"LB_Dpp", "LB_Ppp", "LB_TppB", "LB_XppB", "LB_TppE"};
        const QStringList blowdown = {"LB_Apr", "LB_Kz"};

        // Dropping to set 1 clears both flags, so only the base fields stay enabled.
        QTest::newRow("E + Ev") << QStringList{"RB_E_I"} << 'P' << 1 << "NN" << base;
        QTest::newRow("E + Ev + PS + SS")
            << QStringList{"RB_E_PP"} << 'P' << 4 << "YY"
            << base + QStringList{"LB_Tpar", "RG_WklPP"} + reheater;
        // Switching the evaporator to 'E' keeps set 2 and adds the blowdown fields and the
        // RG_WklPE placement group.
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
        // Going back from set 4 to set 2 drops the reheater fields and RG_WklPP, and RG_WklPE
        // stays off because the evaporator is still 'P'.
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
        // Names go through UTF-8 bytes because Button looks the control up by a C string.
        for (const QString& name : clicks) Button(w, name.toUtf8().constData())->click();

        QCOMPARE(w.sgCase().EvaporatorKind, kind);
        QCOMPARE(w.sgCase().SectionSet, set);
        QCOMPARE(w.sgCase().SuperheaterFlag, flags[0].toLatin1());
        QCOMPARE(w.sgCase().ReheaterFlag, flags[1].toLatin1());
        // Exactly one of the two circulation buttons is checked, and it matches the case's
        // evaporator kind.
        QCOMPARE(Button(w, "RBut_E")->isChecked(), kind == 'E');
        QCOMPARE(Button(w, "RBut_P")->isChecked(), kind == 'P');
        QStringList actual = EnabledControls(w);
        // Sorted because the expected lists are built by concatenation, not in kSwitched's order.
        actual.sort();
        enabled.sort();
        QCOMPARE(actual, enabled);
        QVERIFY(errors.texts.isEmpty());
    }

    // One row per coolant choice, tagged with its caption, so a choice added to kCoolantChoices is
    // tested with no edit here.
    void coolantChoices_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<char>("code");
        for (int i = 0; i < static_cast<int>(kCoolantChoices.size()); ++i)
            QTest::newRow(kCoolantChoices[i].caption) << i << kCoolantChoices[i].code;
    }

    // Only water enables the coolant pressure; its text stays either way.
    void coolantChoices() {
        QFETCH(int, item);
        QFETCH(char, code);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        // Selecting item 0 first makes the next click a change even when item is 1, the start
        // selection. A click on the already-checked button runs no handler (see
        // checkedButtonRunsNoHandler).
        Group(w, "RG_TN")->button(0)->click();
        Group(w, "RG_TN")->button(item)->click();
        QCOMPARE(w.sgCase().CoolantCode, code);
        QCOMPARE(Field(w, "LB_pTN")->isEnabled(), code == 'W');
        // The pressure keeps its start text "15" whether or not the field is enabled.
        QCOMPARE(Field(w, "LB_pTN")->text(), QString("15"));
    }

    // A click on the checked button runs no handler: what it would reset stays.
    void checkedButtonRunsNoHandler() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        // The three fields are enabled by hand, so any handler that ran would be seen disabling
        // them, since the start state has each one disabled.
        Field(w, "LB_Dpp")->setEnabled(true);
        Field(w, "LB_Apr")->setEnabled(true);
        Field(w, "LB_pTN")->setEnabled(true);
        Button(w, "RB_E_PE")->click();
        Button(w, "RBut_P")->click();
        Group(w, "RG_TN")->button(1)->click();
        // Setting the index the group already holds counts as no change either.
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
        // Item 0 selects water, which enables the coolant pressure before the selection is
        // cleared.
        Group(w, "RG_TN")->button(0)->click();
        Group(w, "RG_TN")->setItemIndex(-1);
        QCOMPARE(Group(w, "RG_TN")->itemIndex(), -1);
        // The handler is called directly with a null sender. With no item selected it must leave
        // the water code and the enabled field as they were.
        w.RG_TNClick(nullptr);
        QCOMPARE(w.sgCase().CoolantCode, 'W');
        QVERIFY(Field(w, "LB_pTN")->isEnabled());
    }
};

}  // namespace orvanta::testing

QTEST_MAIN(orvanta::testing::OptionsTest)
#include "options_test.moc"
