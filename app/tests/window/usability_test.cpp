// The window from the keyboard and for reading: read-only results, the
// marked field, the stale results, tooltips, Return and the Tab order, and
// goal seek on the fields.
#include <QComboBox>
#include <QMenu>
#include <QtTest>
#include <charconv>

#include "app/tests/window_test_support.h"
#include "app/tools/goal_seek_dialog.h"
#include "app/tools/study_dialog.h"
#include "common/input_number.h"
#include "water/water.h"

namespace orvanta::testing {
namespace {

// The input fields top to bottom, as the column shows them.
const char* const kInputsDown[] = {"LB_D",    "LB_pRT",  "LB_Tpar", "LB_Tpw", "LB_pTN",
                                   "LB_TtnB", "LB_TtnE", "LB_Dpp",  "LB_Ppp", "LB_TppB",
                                   "LB_XppB", "LB_TppE", "LB_Apr",  "LB_Kz"};
const char* const kResultsDown[] = {"LbEd_Gtn",    "LbEd_Gek",    "LbEd_Gis",     "LbEd_Gpe",
                                    "Lbed_Gpp",    "LbEd_Qpg",    "LbEd_Qek",     "LbEd_Qis",
                                    "LbEd_Qpe",    "LbEd_Qpp",    "lbEd_dtminIs", "LbEd_TtnIsE",
                                    "LbEd_TtnPeE", "LbEd_TtnPPe", "LbEd_Tz",      "Lb_Ts"};

QLineEdit* Edit(const Tfm_LR1& w, const char* name) {
    return Field(w, name)->edit();
}

bool Marked(const Tfm_LR1& w, const char* name) {
    return Edit(w, name)->property("badInput").toBool() && !Edit(w, name)->styleSheet().isEmpty();
}

bool StaleShown(const Tfm_LR1& w) {
    return w.resultsStale() && w.findChild<QLabel*>("StaleNote")->isVisibleTo(&w);
}

}  // namespace

class UsabilityTest : public QObject {
    Q_OBJECT

private slots:
    void resultsReadOnlyAndTips() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        for (const char* name : kResultsDown) {
            QVERIFY2(Edit(w, name)->isReadOnly(), name);
            QVERIFY2(!Edit(w, name)->toolTip().isEmpty(), name);
        }
        QVERIFY(Edit(w, "LbEd_Qpg")->toolTip().contains("MW"));
        QVERIFY(Edit(w, "LbEd_Qpg")->toolTip().contains("heat load"));
        for (const InputControl& f : kInputControls) {
            const QString tip = Edit(w, f.name)->toolTip();
            QVERIFY2(tip.contains(QString::fromUtf8(InputFieldOf(f.input).meaning)), f.name);
            QVERIFY2(tip.contains(QString::fromUtf8(InputFieldOf(f.input).unit)), f.name);
        }
        QVERIFY(Edit(w, "LB_pRT")->toolTip().contains("22.064"));
    }

    // The failing field is marked, and takes the focus if it can, until its text reads.
    void markedField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("good");
        QTest::newRow("D") << "LB_D"
                           << "abc"
                           << "100";
        QTest::newRow("Kz") << "LB_Kz"
                            << "6,5"
                            << "6";
        QTest::newRow("disabled Dpp") << "LB_Dpp"
                                      << ""
                                      << "80";
    }

    void markedField() {
        QFETCH(QString, field);
        QFETCH(QString, bad);
        QFETCH(QString, good);
        const QByteArray name = field.toUtf8();
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Field(w, name)->setText(bad);
        QVERIFY(!Marked(w, name));  // not before Calk reads it
        ClickCalk(w);
        QCOMPARE(errors.texts.size(), 1);
        QVERIFY(Marked(w, name));
        if (Edit(w, name)->isEnabled()) QCOMPARE(w.focusWidget(), Edit(w, name));
        for (const char* other : kInputsDown)
            if (field != other) QVERIFY2(!Marked(w, other), other);
        Field(w, name)->setText(bad + "x");  // still no number
        QVERIFY(Marked(w, name));
        Field(w, name)->setText(good);
        QVERIFY(!Marked(w, name));
    }

    // Results shown go stale with any change of input or option and with a
    // failed Calk, which keeps them, until a Calk runs through.
    void staleResults() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        QVERIFY(!StaleShown(w));
        Field(w, "LB_D")->setText("110");
        QVERIFY(!StaleShown(w));  // nothing shown to go stale
        ClickCalk(w);
        QVERIFY(!StaleShown(w));
        QVERIFY(w.currentResults());
        const QColor fresh = Edit(w, "LbEd_Gtn")->palette().color(QPalette::Text);

        const std::function<void()> changes[] = {
            [&] { Field(w, "LB_D")->setText("120"); }, [&] { Group(w, "RG_TN")->setItemIndex(3); },
            [&] { Button(w, "RB_E_PP")->click(); },
            [&] { Field(w, "LB_TtnE")->setText("525"); },  // and then a Calk that fails
        };
        for (const auto& change : changes) {
            const QStringList shown = ResultTexts(w);
            change();
            QVERIFY(StaleShown(w));
            QVERIFY(!w.currentResults());
            QVERIFY(Edit(w, "LbEd_Gtn")->palette().color(QPalette::Text) != fresh);
            QCOMPARE(ResultTexts(w), shown);
            errors.texts.clear();
            ClickCalk(w);
            QCOMPARE(StaleShown(w), !errors.texts.isEmpty());
        }
        QVERIFY(StaleShown(w));  // the last Calk failed, and another would fail again
        const auto* note = w.findChild<QLabel*>("StaleNote");
        QCOMPARE(note->text(), QString("Calk stopped: the results shown belong to earlier inputs"));
        Field(w, "LB_TtnE")->setText("320");
        QVERIFY(note->text().endsWith("; press Calk"));
        ClickCalk(w);
        QVERIFY(!StaleShown(w));
        QCOMPARE(Edit(w, "LbEd_Gtn")->palette().color(QPalette::Text), fresh);
    }

    // View ▸ Digits rounds the shown results, and the window's own text reads on.
    void digits() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        const SgCase core = CoreRun(w.sgCase());
        ClickCalk(w);
        const std::string mark = QLocale().decimalPoint().toStdString();
        // Six digits as the window starts, marked so in the menu.
        QCOMPARE(Field(w, "LbEd_Gtn")->text(), QString("937.735").replace(".", mark.c_str()));
        QVERIFY(w.findChild<QAction*>("actionDigits6")->isChecked());
        const std::pair<const char*, const char*> rounded[] = {{"actionDigits6", "937.735"},
                                                               {"actionDigits4", "937.7"}};
        for (const auto& [action, text] : rounded) {
            w.findChild<QAction*>(action)->trigger();
            QCOMPARE(Field(w, "LbEd_Gtn")->text(), QString(text).replace(".", mark.c_str()));
        }
        w.findChild<QAction*>("actionDigits15")->trigger();
        QCOMPARE(Field(w, "LbEd_Gtn")->text(),
                 QString::fromStdString(FormatGeneral(core.Gtn, mark)));
    }

    void helpBoxes() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        QStringList told;
        WindowDialogs d;
        d.inform = [&told](const QString&, const QString& text) { told << text; };
        w.setDialogs(d);
        w.findChild<QAction*>("actionAbout")->trigger();
        w.findChild<QAction*>("actionShortcuts")->trigger();
        QCOMPARE(told.size(), 2);
        QVERIFY(told[0].contains("IAPWS-IF97"));
        QVERIFY(told[0].contains("sodium"));
        // Every menu command's keys, New and Print among them, as the menus carry them.
        for (const char* keys : {"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+P", "Ctrl+Q"})
            QVERIFY2(told[1].contains(QStringLiteral("<td>%1</td>").arg(keys)), keys);
        for (const QAction* a : w.findChildren<QAction*>())
            if (!a->shortcut().isEmpty())
                QVERIFY2(told[1].contains(a->shortcut().toString(QKeySequence::NativeText)),
                         qPrintable(a->objectName()));
        QVERIFY(told[1].contains("<td>Ctrl+N</td><td>New</td>"));
        QVERIFY(told[1].contains("<td>F9</td><td>Calk</td>"));
        QVERIFY(w.findChild<QMenu*>("ToolsMenu"));
    }

    // Return in an input or on an option, and F9 anywhere, calculate.
    void returnCalculates() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QStringList expected =
            ExpectedTexts(CoreRun(w.sgCase()), {"LbEd_Tz", "LbEd_TtnPPe", "Lbed_Gpp", "LbEd_Qpp"});
        const std::function<void()> presses[] = {
            [&] { QTest::keyClick(Edit(w, "LB_TtnE"), Qt::Key_Return); },
            [&] { QTest::keyClick(Group(w, "RG_TN")->button(1), Qt::Key_Return); },
            [&] { QTest::keyClick(Button(w, "RBut_P"), Qt::Key_Enter); },
            [&] { QTest::keyClick(w.windowHandle(), Qt::Key_F9); },
        };
        for (std::size_t i = 0; i < std::size(presses); ++i) {
            w.resetToStart();
            QCOMPARE(ResultTexts(w), QStringList(expected.size(), QString()));
            presses[i]();
            // A shortcut clicks its button as the mouse would, a moment later.
            QTRY_VERIFY2(ResultTexts(w) == expected, qPrintable(QString("press %1").arg(i)));
        }
        QVERIFY(errors.texts.isEmpty());
        QVERIFY(w.findChild<QPushButton*>("Button2")->toolTip().contains("F9"));
    }

    // Tab goes down each column in turn from D: the inputs, the options, then
    // Calk and Close; the results are read by the mouse, never tabbed to.
    void tabOrder() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        QList<QWidget*> expected;
        for (const char* name : kInputsDown) expected << Edit(w, name);
        for (const char* group : {"RG_TN"})
            for (int i = 0; i < Group(w, group)->count(); ++i)
                expected << Group(w, group)->button(i);
        for (const char* b : {"RB_E_I", "RB_E_PE", "RB_E_PP"}) expected << Button(w, b);
        for (const char* group : {"RG_WklPP", "RG_WklPE"})
            for (int i = 0; i < Group(w, group)->count(); ++i)
                expected << Group(w, group)->button(i);
        for (const char* b : {"RBut_E", "RBut_P"}) expected << Button(w, b);
        expected << w.findChild<QWidget*>("Button2") << w.findChild<QWidget*>("BitBtn1");

        // The focus chain, the other widgets left out.
        QList<QWidget*> chain{expected.front()};
        for (QWidget* at = expected.front()->nextInFocusChain(); at != expected.front();
             at = at->nextInFocusChain())
            if (expected.contains(at)) chain << at;
        QCOMPARE(chain, expected);

        // From the keyboard: D first, round the chain, no result on the way.
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), Edit(w, "LB_D"));
        QSet<QWidget*> visited;
        for (int i = 0; i < 80; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        for (const char* name : kResultsDown) QVERIFY2(!visited.contains(Edit(w, name)), name);
        QVERIFY(visited.contains(w.findChild<QWidget*>("Button2")));
        QVERIFY(visited.contains(Edit(w, "LB_D")));
    }

    // The study dialog opens as the last one was left; what the case does not
    // offer stays at the dialog's own.
    void studyKeepsItsSettings() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        w.openStudy();
        auto* dialog = w.findChild<StudyDialog*>();
        QVERIFY(dialog != nullptr);
        auto* input = dialog->findChild<QComboBox*>("inputCombo");
        input->setCurrentIndex(input->findData(static_cast<int>(CaseInput::Tpw)));
        dialog->findChild<QLineEdit*>("valuesEdit")->setText("200:240:10");
        auto* second = dialog->findChild<QComboBox*>("resultCombo1");
        second->setCurrentIndex(second->findData(static_cast<int>(CaseResult::TtnPeE)));
        const StudySettings left = dialog->settings();
        QCOMPARE(left.input, QString("Tpw"));
        QCOMPARE(left.results, (QStringList{"Gtn", "TtnPeE", "", ""}));
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.findChild<StudyDialog*>() == nullptr);

        w.openStudy();
        dialog = w.findChild<StudyDialog*>();
        QCOMPARE(dialog->settings(), left);
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // "E + Ev": no superheater, so no TtnPeE to follow.
        Button(w, "RB_E_I")->click();
        w.openStudy();
        dialog = w.findChild<StudyDialog*>();
        QCOMPARE(dialog->settings().input, QString("Tpw"));
        QCOMPARE(dialog->settings().results, (QStringList{"Gtn", "", "", ""}));
        QVERIFY(errors.texts.isEmpty());
    }

    // Goal seek reads the fields when Solve is pressed, and "Use this value"
    // writes the shortest text that reads back to the value, shown from its
    // start. Qpg = D times the rise from feedwater to live steam.
    void goalSeekOnTheFields() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        w.openGoalSeek();
        auto* dialog = w.findChild<GoalSeekDialog*>();
        QVERIFY(dialog != nullptr);
        Field(w, "LB_Tpw")->setText("150");  // after the dialog opened
        auto* inputs = dialog->findChild<QComboBox*>("inputCombo");
        inputs->setCurrentIndex(inputs->findData(static_cast<int>(CaseInput::D)));
        auto* results = dialog->findChild<QComboBox*>("resultCombo");
        results->setCurrentIndex(results->findData(static_cast<int>(CaseResult::Qpg)));
        dialog->findChild<QLineEdit*>("targetEdit")->setText("300000");
        dialog->findChild<QPushButton*>("solveButton")->click();
        dialog->findChild<QPushButton*>("useButton")->click();

        const std::string text = Field(w, "LB_D")->text().toStdString();
        const std::string mark = w.decimalSeparator().toStdString();
        const double value = ParseInputNumber(text, mark);
        const double root = 300000 / (H_PT(14, 490) - H_PT(14, 150));
        QVERIFY2(std::abs(value - root) < 1e-9 * root, text.c_str());
        char shortest[64];
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, value).ptr;
        QCOMPARE(QString::fromStdString(text),
                 QString::fromLatin1(shortest, end - shortest).replace(".", mark.c_str()));
        QCOMPARE(Edit(w, "LB_D")->cursorPosition(), 0);
        QVERIFY(errors.texts.isEmpty());
    }
};

}  // namespace orvanta::testing

QTEST_MAIN(orvanta::testing::UsabilityTest)
#include "usability_test.moc"
