// The window's state from one run to the next: size, split, digits and the
// study's settings, in settings of the test's own.
#include <QAction>
#include <QComboBox>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/tests/window_test_support.h"
#include "app/tools/study_dialog.h"
#include "app/window/window_state.h"

namespace orvanta::testing {
namespace {

StudyDialog* OpenStudy(Tfm_LR1& w) {
    w.openStudy();
    return w.findChild<StudyDialog*>();
}

void CloseStudy(StudyDialog* dialog) {
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A wide desktop's size, beyond the test screen: the diagram beside the wide
// panel, whose width a split may choose between its three columns and its whole.
constexpr QSize kSideBySide(2500, 900);

}  // namespace

class StateTest : public QObject {
    Q_OBJECT
    QTemporaryDir settings_;

private slots:
    void initTestCase() { QVERIFY(KeepSettingsIn(settings_)); }
    void init() { QSettings().clear(); }

    void keptFromOneRunToTheNext() {
        ReportedErrors errors;
        QList<int> split;
        {
            Tfm_LR1 w(errors.reporter());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // Wide enough for the diagram beside the panel, where the split is the user's.
            w.resize(kSideBySide);
            auto* splitter = w.findChild<QSplitter*>("WindowSplitter");
            splitter->setSizes({1000, kSideBySide.width() - 1000 - splitter->handleWidth()});
            emit splitter->splitterMoved(1000, 1);  // as the user's drag says
            split = splitter->sizes();
            QCOMPARE(split.front(), 1000);
            w.resize(780, 560);  // inside the offscreen screen, 800 × 600
            w.findChild<QAction*>("actionDigits4")->trigger();
            StudyDialog* study = OpenStudy(w);
            auto* input = study->findChild<QComboBox*>("inputCombo");
            input->setCurrentIndex(input->findData(static_cast<int>(CaseInput::Tpw)));
            study->findChild<QLineEdit*>("valuesEdit")->setText("200:240:10");
            CloseStudy(study);
            QVERIFY(w.close());
        }
        const WindowState kept = ReadWindowState();
        QCOMPARE(kept.size, QSize(780, 560));
        QCOMPARE(kept.split, 1000.0 / (1000 + split.back()));  // its share
        QCOMPARE(kept.digits, 4);
        QCOMPARE(kept.study.input, QString("Tpw"));
        QCOMPARE(kept.study.values, QString("200:240:10"));

        Tfm_LR1 next(errors.reporter());
        next.restoreWindowState(kept);
        next.show();
        QVERIFY(QTest::qWaitForWindowExposed(&next));
        QCOMPARE(next.size(), QSize(780, 560));
        next.resize(kSideBySide);
        QCoreApplication::processEvents();
        QCOMPARE(next.findChild<QSplitter*>("WindowSplitter")->sizes(), split);
        QCOMPARE(next.digits(), 4);
        QVERIFY(next.findChild<QAction*>("actionDigits4")->isChecked());
        StudyDialog* study = OpenStudy(next);
        QCOMPARE(study->settings().input, QString("Tpw"));
        QCOMPARE(study->settings().values, QString("200:240:10"));
        CloseStudy(study);
        QVERIFY(errors.texts.isEmpty());
    }

    // Nothing kept: the window as it starts, its own split following its width.
    void nothingKeptIsTheStart() {
        const WindowState none = ReadWindowState();
        QVERIFY(!none.size.isValid());
        QCOMPARE(none.split, 0.0);
        QCOMPARE(none.digits, kStartDigits);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        const QSize start = w.size();
        w.restoreWindowState(none);
        QCOMPARE(w.size(), start);
        QCOMPARE(w.digits(), kStartDigits);
        QCOMPARE(w.windowState().split, 0.0);
    }
};

}  // namespace orvanta::testing

QTEST_MAIN(orvanta::testing::StateTest)
#include "state_test.moc"
