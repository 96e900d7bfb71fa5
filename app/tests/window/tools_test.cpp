// The design dialogs of the Tools menu offer what the window's scheme
// writes and takes, and follow a change of the scheme while they are open.
#include <QComboBox>
#include <QtTest>

#include "app/tests/window_test_support.h"
#include "app/tools/goal_seek_dialog.h"
#include "app/tools/study_dialog.h"

namespace orvanta::testing {
namespace {

QSet<int> Offered(const QComboBox& combo) {
    QSet<int> data;
    for (int i = 0; i < combo.count(); ++i) data << combo.itemData(i).toInt();
    return data;
}

QComboBox& Combo(const QDialog& dialog, const char* name) {
    return *dialog.findChild<QComboBox*>(name);
}

struct OpenTools {
    StudyDialog* study;
    GoalSeekDialog* goalSeek;
};

OpenTools Open(Tfm_LR1& w) {
    w.openStudy();
    w.openGoalSeek();
    return {w.findChild<StudyDialog*>(), w.findChild<GoalSeekDialog*>()};
}

// The result lists of both dialogs and the input lists, as data.
struct Lists {
    QSet<int> studyResults, goalResults, studyInputs, goalInputs;
};
Lists ListsOf(const OpenTools& t) {
    return {Offered(Combo(*t.study, "resultCombo1")), Offered(Combo(*t.goalSeek, "resultCombo")),
            Offered(Combo(*t.study, "inputCombo")), Offered(Combo(*t.goalSeek, "inputCombo"))};
}

constexpr int kGpe = static_cast<int>(CaseResult::Gpe), kQpe = static_cast<int>(CaseResult::Qpe),
              kGpp = static_cast<int>(CaseResult::Gpp), kQpp = static_cast<int>(CaseResult::Qpp),
              kDpp = static_cast<int>(CaseInput::Dpp), kTpw = static_cast<int>(CaseInput::Tpw);

}  // namespace

class ToolsTest : public QObject {
    Q_OBJECT

private slots:
    // Opened on each scheme, and on the start scheme then switched to it:
    // the superheater's flow and load only with a superheater, the reheater's
    // only with a reheater, in both dialogs alike.
    void offeredByTheScheme_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("superheater");
        QTest::addColumn<bool>("reheater");
        QTest::newRow("E + Ev") << "RB_E_I" << false << false;
        QTest::newRow("E + Ev + PS") << "RB_E_PE" << true << false;
        QTest::newRow("E + Ev + PS + SS") << "RB_E_PP" << true << true;
    }
    void offeredByTheScheme() {
        QFETCH(QString, scheme);
        QFETCH(bool, superheater);
        QFETCH(bool, reheater);
        ReportedErrors errors;
        for (const bool switched : {false, true}) {
            Tfm_LR1 w(errors.reporter());
            if (!switched) Button(w, scheme.toUtf8().constData())->click();
            const OpenTools tools = Open(w);
            QVERIFY(tools.study && tools.goalSeek);
            // A choice that every scheme offers stays chosen across the switch.
            Combo(*tools.study, "inputCombo")
                .setCurrentIndex(Combo(*tools.study, "inputCombo").findData(kTpw));
            if (switched) Button(w, scheme.toUtf8().constData())->click();
            const Lists lists = ListsOf(tools);
            for (const QSet<int>& results : {lists.studyResults, lists.goalResults}) {
                QCOMPARE(results.contains(kGpe), superheater);
                QCOMPARE(results.contains(kQpe), superheater);
                QCOMPARE(results.contains(kGpp), reheater);
                QCOMPARE(results.contains(kQpp), reheater);
            }
            for (const QSet<int>& inputs : {lists.studyInputs, lists.goalInputs})
                QCOMPARE(inputs.contains(kDpp), reheater);
            QCOMPARE(Combo(*tools.study, "inputCombo").currentData().toInt(), kTpw);
        }
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
    }
};

}  // namespace orvanta::testing

QTEST_MAIN(orvanta::testing::ToolsTest)
#include "tools_test.moc"
