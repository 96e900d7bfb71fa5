// The goal-seek dialog: what it offers, a saturation pressure found against
// IF97, the bracket it takes from the case, the case read at each Solve, the
// stops it reports, and the value it hands back.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QtTest>

#include "app/tools/goal_seek_dialog.h"
#include "case/case_file.h"
#include "case/case_sizing.h"
#include "common/errors.h"
#include "water/water.h"

namespace orvanta {
namespace {

// IAPWS-IF97 region 4: the saturation pressure at 573.15 K, MPa.
constexpr double kSaturationPressureAt300C = 8.58770832955724;
// IAPWS-IF97, table 35: the saturation pressure at 500 K, MPa.
constexpr double kSaturationPressureAt500K = 2.63889776;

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

// A bracket of null ends leaves the dialog's own.
void Seek(GoalSeekDialog& dialog, CaseInput input, const char* lo, const char* hi,
          CaseResult result, const char* target) {
    auto* inputs = Part<QComboBox>(dialog, "inputCombo");
    inputs->setCurrentIndex(inputs->findData(static_cast<int>(input)));
    auto* results = Part<QComboBox>(dialog, "resultCombo");
    results->setCurrentIndex(results->findData(static_cast<int>(result)));
    if (lo != nullptr) Part<QLineEdit>(dialog, "loEdit")->setText(lo);
    if (hi != nullptr) Part<QLineEdit>(dialog, "hiEdit")->setText(hi);
    Part<QLineEdit>(dialog, "targetEdit")->setText(target);
    Part<QPushButton>(dialog, "solveButton")->click();
}

// The number of "NAME = NUMBER UNIT".
double AnswerNumber(const GoalSeekDialog& dialog, const char* label) {
    return Part<QLabel>(dialog, label)->text().section(' ', 2, 2).toDouble();
}

}  // namespace

class GoalSeekTest : public QObject {
    Q_OBJECT
private slots:
    // The start case: sodium, once-through, E + Ev + PS. The results are those
    // its JSON form lists (see the README) but the reheater's flow and load,
    // zeros of a section it lacks.
    void offersTheRealInputsAndTheWrittenResults() {
        GoalSeekDialog dialog(FinishCase(StartSettings()));
        // The inputs, then the real geometry keys of the scheme's three sections.
        QStringList inputs{"D", "pRT", "TtnB", "TtnE", "Tpw", "Tpar"};
        for (const char* section : {"economizer", "evaporator", "superheater"})
            for (const char* key : {"d_out", "wall", "pitch", "lambda_wall", "fouling_water",
                                    "fouling_coolant", "dryout_quality"})
                inputs << QString("geometry.%1.%2").arg(section, key);
        QCOMPARE(ItemNames(*Part<QComboBox>(dialog, "inputCombo")), inputs);
        // The results, then the sizing's totals and each section's numbers.
        QStringList results{"Gtn",
                            "Gek",
                            "Gis",
                            "Gpe",
                            "Qpg",
                            "Qek",
                            "Qis",
                            "Qpe",
                            "TtnIsE",
                            "TtnPeE",
                            "dtEk",
                            "dtIs",
                            "dtPe",
                            "dtminIs",
                            "Ts",
                            "size.total.area",
                            "size.total.tube_mass"};
        for (const char* section : {"economizer", "evaporator", "superheater"})
            for (const char* key : {"area", "length", "U_mean", "t_wall_max", "q_max"})
                results << QString("size.%1.%2").arg(section, key);
        QCOMPARE(ItemNames(*Part<QComboBox>(dialog, "resultCombo")), results);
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

    // A geometry key for a sizing number, handed back by its name; the answer
    // re-sized reaches the target.
    void seeksAGeometryKeyForASizingNumber() {
        const SgCase sg = FinishCase(StartSettings());
        GoalSeekDialog dialog(sg);
        QSignalSpy used(&dialog, &GoalSeekDialog::useGeometryValue);
        auto* inputs = Part<QComboBox>(dialog, "inputCombo");
        inputs->setCurrentIndex(inputs->findData(QString("geometry.evaporator.pitch")));
        QCOMPARE(Part<QLineEdit>(dialog, "loEdit")->text(), QString("1.2"));
        auto* results = Part<QComboBox>(dialog, "resultCombo");
        results->setCurrentIndex(results->findData(QString("size.total.area")));
        QCOMPARE(Part<QLabel>(dialog, "targetUnit")->text(), QString("m2"));
        Part<QLineEdit>(dialog, "targetEdit")->setText("780");
        Part<QPushButton>(dialog, "solveButton")->click();
        QCOMPARE(Part<QLabel>(dialog, "errorLabel")->text(), QString());
        QVERIFY(Part<QLabel>(dialog, "resultLabel")->text().startsWith("size.total.area = 780"));
        Part<QPushButton>(dialog, "useButton")->click();
        QCOMPARE(used.count(), 1);
        QCOMPARE(used[0][0].toString(), QString("geometry.evaporator.pitch"));
        Geometry g = DefaultGeometry();
        g[SectionKind::Evaporator].pitch = used[0][1].toDouble();
        QVERIFY(std::abs(SizeCase(sg, g).sizing->totalArea - 780) < 1e-6 * 780);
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

    // The start case's coolant inlet, 525 °C ± 20 %, reaches down to 420 °C,
    // below the live steam (490 °C), where the case stops: the bracket is
    // drawn in. A saturation temperature far from 14 MPa ± 20 % is found by a
    // scan; one above the critical point (373.946 °C) nowhere.
    void bracketsFromTheCase() {
        GoalSeekDialog dialog(FinishCase(StartSettings()));
        Seek(dialog, CaseInput::TtnB, nullptr, nullptr, CaseResult::dtminIs, "40");
        QCOMPARE(Part<QLabel>(dialog, "errorLabel")->text(), QString());
        QVERIFY(std::abs(AnswerNumber(dialog, "resultLabel") - 40) < 1e-9);
        const QString tried = Part<QLabel>(dialog, "triedLabel")->text();
        QVERIFY2(tried.startsWith(
                     "Tried:\nTtnB 420 … 630 °C: the present 525 ± 20 %\ndrawn in to TtnB 49"),
                 qPrintable(tried));
        QVERIFY(Part<QLineEdit>(dialog, "loEdit")->text().toDouble() >= 490);

        Seek(dialog, CaseInput::pRT, nullptr, nullptr, CaseResult::Ts, "226.85");
        QCOMPARE(Part<QLabel>(dialog, "errorLabel")->text(), QString());
        QVERIFY(std::abs(AnswerNumber(dialog, "xLabel") - kSaturationPressureAt500K) < 1e-8);
        QVERIFY(Part<QLabel>(dialog, "triedLabel")->text().contains("\nscanned pRT 0 … 100 MPa"));

        Seek(dialog, CaseInput::pRT, nullptr, nullptr, CaseResult::Ts, "400");
        QVERIFY(Part<QLabel>(dialog, "errorLabel")->text().startsWith("<b>not_bracketed</b>: "));
        QVERIFY(Part<QLabel>(dialog, "triedLabel")->text().endsWith("never across the target"));
        // A bracket the user gives is taken as it is.
        Seek(dialog, CaseInput::pRT, "5", "12", CaseResult::Ts, "226.85");
        QVERIFY(Part<QLabel>(dialog, "errorLabel")->text().startsWith("<b>not_bracketed</b>: "));
        QCOMPARE(Part<QLabel>(dialog, "triedLabel")->text(), QString());
    }

    // Each Solve reads the case anew: a colder feedwater set after the dialog
    // opened takes more heat per kg/s, so a smaller D gives Qpg = 300 MW. A
    // case that cannot be read is the answer.
    void readsTheCaseAtEachSolve() {
        SgCase shown = FinishCase(StartSettings());
        bool unreadable = false;
        GoalSeekDialog dialog([&] {
            if (unreadable) throw InputConversionError("\"abc\" is not a number");
            return shown;
        });
        for (const double feedwater : {210.0, 150.0}) {
            shown.Tpw = feedwater;
            Seek(dialog, CaseInput::D, "10", "500", CaseResult::Qpg, "300000");
            const double root = 300000 / (H_PT(14, 490) - H_PT(14, feedwater));
            QVERIFY2(std::abs(AnswerNumber(dialog, "xLabel") - root) < 1e-9 * root,
                     qPrintable(Part<QLabel>(dialog, "xLabel")->text()));
        }
        unreadable = true;
        Seek(dialog, CaseInput::D, "10", "500", CaseResult::Qpg, "300000");
        QCOMPARE(Part<QLabel>(dialog, "errorLabel")->text(),
                 QString("<b>inputs</b>: &quot;abc&quot; is not a number"));
        QVERIFY(!Part<QPushButton>(dialog, "useButton")->isEnabled());
    }

    // A message longer than the dialog is wide wraps, and the dialog grows to
    // show all of it: at its narrowest, and as short as it may be.
    void messagesWrapInsideTheDialog() {
        GoalSeekDialog dialog(FinishCase(StartSettings()));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.resize(dialog.minimumSize());
        Seek(dialog, CaseInput::TtnB, "420", "630", CaseResult::dtminIs, "40");
        QApplication::processEvents();
        for (const char* name : {"errorLabel", "triedLabel"}) {
            auto* label = Part<QLabel>(dialog, name);
            Seek(dialog, CaseInput::pRT, nullptr, nullptr, CaseResult::Ts, "400");
            QApplication::processEvents();
            const QString plain = QTextDocumentFragment::fromHtml(label->text()).toPlainText();
            QVERIFY2(label->fontMetrics().horizontalAdvance(plain) > label->width(), name);
            const QRect inDialog(label->mapTo(&dialog, QPoint(0, 0)), label->size());
            QVERIFY2(dialog.rect().contains(inDialog), name);
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), name);
        }
    }

    // As it opens, the dialog has room for an answer whose bracket was found
    // by a scan: nothing grows, nothing is cut.
    void opensWithRoomForWhatItTried() {
        GoalSeekDialog dialog(FinishCase(StartSettings()));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QSize opened = dialog.size();
        Seek(dialog, CaseInput::pRT, nullptr, nullptr, CaseResult::Ts, "226.85");
        QApplication::processEvents();
        auto* tried = Part<QLabel>(dialog, "triedLabel");
        QVERIFY(tried->text().count('\n') >= 3);
        QCOMPARE(dialog.size(), opened);
        QVERIFY(tried->height() >= tried->heightForWidth(tried->width()));
        const QRect inDialog(tried->mapTo(&dialog, QPoint(0, 0)), tried->size());
        QVERIFY(dialog.rect().contains(inDialog));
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
