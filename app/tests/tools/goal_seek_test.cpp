// The goal-seek dialog: what it offers, a saturation pressure found against
// IF97, the stops it reports, and the value it hands back.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include "app/tools/goal_seek_dialog.h"
#include "case/case_file.h"

namespace orvanta {
namespace {

// IAPWS-IF97 region 4: the saturation pressure at 573.15 K, MPa.
constexpr double kSaturationPressureAt300C = 8.58770832955724;

template <typename T>
T* Part(const GoalSeekDialog& dialog, const char* name) {
    T* part = dialog.findChild<T*>(name);
    if (part == nullptr) qFatal("the goal-seek dialog has no %s", name);
    return part;
}

QStringList ItemNames(const QComboBox& combo) {
    QStringList names;
    for (int i = 0; i < combo.count(); ++i) names << combo.itemText(i).section(" — ", 0, 0);
    return names;
}

void Seek(GoalSeekDialog& dialog, CaseInput input, const char* lo, const char* hi,
          CaseResult result, const char* target) {
    auto* inputs = Part<QComboBox>(dialog, "inputCombo");
    inputs->setCurrentIndex(inputs->findData(static_cast<int>(input)));
    auto* results = Part<QComboBox>(dialog, "resultCombo");
    results->setCurrentIndex(results->findData(static_cast<int>(result)));
    Part<QLineEdit>(dialog, "loEdit")->setText(lo);
    Part<QLineEdit>(dialog, "hiEdit")->setText(hi);
    Part<QLineEdit>(dialog, "targetEdit")->setText(target);
    Part<QPushButton>(dialog, "solveButton")->click();
}

}  // namespace

class GoalSeekTest : public QObject {
    Q_OBJECT
private slots:
    // The start case: sodium, once-through, E + Ev + PS. The results are those
    // its JSON form lists (see the README).
    void offersTheRealInputsAndTheWrittenResults() {
        GoalSeekDialog dialog(FinishCase(StartSettings()));
        QCOMPARE(ItemNames(*Part<QComboBox>(dialog, "inputCombo")),
                 (QStringList{"D", "pRT", "TtnB", "TtnE", "Tpw", "Tpar"}));
        QCOMPARE(ItemNames(*Part<QComboBox>(dialog, "resultCombo")),
                 (QStringList{"Gtn", "Gek", "Gis", "Gpe", "Gpp", "Qpg", "Qek", "Qis", "Qpe", "Qpp",
                              "TtnIsE", "TtnPeE", "dtEk", "dtIs", "dtPe", "dtminIs", "Ts"}));
        // Natural circulation takes Apr as well, and Kz, an integer, is never varied.
        CaseSettings natural = StartSettings();
        ApplySetting("EvaporatorKind=E", natural);
        GoalSeekDialog other(FinishCase(natural));
        QVERIFY(ItemNames(*Part<QComboBox>(other, "inputCombo")).contains("Apr"));
        QVERIFY(!ItemNames(*Part<QComboBox>(other, "inputCombo")).contains("Kz"));
    }

    void findsTheSaturationPressureAndHandsItBack() {
        GoalSeekDialog dialog(FinishCase(StartSettings()));
        QSignalSpy used(&dialog, &GoalSeekDialog::useValue);
        QVERIFY(!Part<QPushButton>(dialog, "useButton")->isEnabled());
        Seek(dialog, CaseInput::pRT, "5", "12", CaseResult::Ts, "300");
        QCOMPARE(Part<QLabel>(dialog, "errorLabel")->text(), QString());
        QVERIFY(Part<QLabel>(dialog, "xLabel")->text().startsWith("pRT = 8.58770832955"));
        QVERIFY(Part<QLabel>(dialog, "xLabel")->text().endsWith(" MPa"));
        QVERIFY(Part<QLabel>(dialog, "evaluationsLabel")->text().toInt() > 2);
        QCOMPARE(Part<QLabel>(dialog, "resultLabel")->text(), QString("Ts = 300 °C"));

        Part<QPushButton>(dialog, "useButton")->click();
        QCOMPARE(used.count(), 1);
        QCOMPARE(used[0][0].value<CaseInput>(), CaseInput::pRT);
        QVERIFY(std::abs(used[0][1].toDouble() - kSaturationPressureAt300C) < 1e-9);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // The window's digits round the answer; the value handed back keeps all
    // of its own. The steam tables give 8.5877 MPa at 300 °C.
    void answersInTheWindowsDigits() {
        GoalSeekDialog dialog(FinishCase(StartSettings()));
        dialog.setDigits(4);
        QSignalSpy used(&dialog, &GoalSeekDialog::useValue);
        Seek(dialog, CaseInput::pRT, "5", "12", CaseResult::Ts, "300");
        QCOMPARE(Part<QLabel>(dialog, "xLabel")->text(), QString("pRT = 8.588 MPa"));
        QCOMPARE(Part<QLabel>(dialog, "resultLabel")->text(), QString("Ts = 300 °C"));
        Part<QPushButton>(dialog, "useButton")->click();
        QVERIFY(std::abs(used[0][1].toDouble() - kSaturationPressureAt300C) < 1e-9);
    }

    void reportsEachStop() {
        GoalSeekDialog dialog(FinishCase(StartSettings()));
        struct Stop {
            const char* lo;
            const char* hi;
            const char* target;
            const char* kind;
        };
        const Stop stops[] = {
            {"5", "12", "400", "not_bracketed"},  // above the critical point, 373.946 °C
            {"0", "12", "300", "arith"},          // no saturation at zero pressure
            {"12", "5", "300", "request"},
            {"5", "x", "300", "request"},
        };
        for (const Stop& stop : stops) {
            Seek(dialog, CaseInput::pRT, stop.lo, stop.hi, CaseResult::Ts, stop.target);
            const QString text = Part<QLabel>(dialog, "errorLabel")->text();
            QVERIFY2(text.startsWith(QString("<b>%1</b>: ").arg(stop.kind)), qPrintable(text));
            QCOMPARE(Part<QLabel>(dialog, "xLabel")->text(), QString());
            QVERIFY(!Part<QPushButton>(dialog, "useButton")->isEnabled());
        }
    }

    // Set 4: the reheater's load Qpp falls from about 58,080 kW to 38,318 kW as
    // XppB passes 1; a target inside that step is no root, and the dialog says so.
    void saysWhereTheResultJumps() {
        CaseSettings set4 = StartSettings();
        ApplySetting("SectionSet=4", set4);
        GoalSeekDialog dialog(FinishCase(set4));
        Seek(dialog, CaseInput::XppB, "0", "3", CaseResult::Qpp, "40000");
        const QString text = Part<QLabel>(dialog, "errorLabel")->text();
        const QRegularExpression jump(
            "^<b>discontinuous</b>: the result jumps from 58080\\.[0-9]+ to 38317\\.[0-9]+ at x = "
            "1\\.0000000000[0-9]*, the target lies in the jump$");
        QVERIFY2(jump.match(text).hasMatch(), qPrintable(text));
        QCOMPARE(Part<QLabel>(dialog, "xLabel")->text(), QString());
        QVERIFY(!Part<QPushButton>(dialog, "useButton")->isEnabled());
    }

    // A new question forgets the old answer.
    void editingClearsTheAnswer() {
        GoalSeekDialog dialog(FinishCase(StartSettings()));
        Seek(dialog, CaseInput::pRT, "5", "12", CaseResult::Ts, "300");
        QVERIFY(Part<QPushButton>(dialog, "useButton")->isEnabled());
        QTest::keyClick(Part<QLineEdit>(dialog, "targetEdit"), Qt::Key_1);
        QVERIFY(!Part<QPushButton>(dialog, "useButton")->isEnabled());
        QCOMPARE(Part<QLabel>(dialog, "xLabel")->text(), QString());
    }
};

}  // namespace orvanta

QTEST_MAIN(orvanta::GoalSeekTest)
#include "goal_seek_test.moc"
