// The coolant property set beside the coolant: "Calk" computes in the set
// chosen, a case file brings its set, New goes back to the default.
#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>

#include "app/commands/case_file_actions.h"
#include "app/tests/window_test_support.h"

namespace orvanta::testing {

class PropertySetTest : public QObject {
    Q_OBJECT

private slots:
    void calkComputesInTheChosenSet() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        auto* choice = w.findChild<QComboBox*>("CB_PropertySet");
        QVERIFY(choice != nullptr);
        QCOMPARE(choice->currentText(), QStringLiteral("specified"));
        QVERIFY(choice->toolTip().contains("Fink & Leibowitz 1995"));
        // Index 1 is the entry after "specified"; the comparison below shows it computes as the
        // handbook set.
        choice->setCurrentIndex(1);
        ClickCalk(w);
        // Each message the reporter received is joined into the failure text, so a failed Calk
        // shows its reason.
        QVERIFY2(errors.texts.isEmpty(), qPrintable(errors.texts.join('\n')));
        SgCase handbook = w.sgCase();
        handbook.PropertySet = PropertySet::Handbook;
        // The same case is run directly with each set forced. The shown results match the handbook
        // run and differ from the specified one, so the choice reached the calculation.
        QCOMPARE(ResultTexts(w), ExpectedTexts(CoreRun(handbook),
                                               {"LbEd_Tz", "LbEd_TtnPPe", "Lbed_Gpp", "LbEd_Qpp"}));
        SgCase specified = w.sgCase();
        specified.PropertySet = PropertySet::Specified;
        QVERIFY(ResultTexts(w) != ExpectedTexts(CoreRun(specified), {"LbEd_Tz", "LbEd_TtnPPe",
                                                                     "Lbed_Gpp", "LbEd_Qpp"}));
    }

    void aCaseFileBringsItsSetAndNewResetsIt() {
        QTemporaryDir dir;
        const QString path = dir.filePath("case.json");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file holds nothing but the set, so only the set can account for the combo and case
        // reading "handbook".
        f.write(R"({"PropertySet": "handbook"})");
        f.close();
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        QCOMPARE(w.caseFile().openFile(path), CaseFileActions::Opened::Calculated);
        auto* choice = w.findChild<QComboBox*>("CB_PropertySet");
        QCOMPARE(choice->currentText(), QStringLiteral("handbook"));
        QCOMPARE(w.sgCase().PropertySet, PropertySet::Handbook);
        // Resetting must restore both the combo's text and the case's set.
        w.resetToStart();
        QCOMPARE(choice->currentText(), QStringLiteral("specified"));
        QCOMPARE(w.sgCase().PropertySet, PropertySet::Specified);
    }
};

}  // namespace orvanta::testing

// The included moc file supplies the Q_OBJECT code for a class declared in this source file.
QTEST_MAIN(orvanta::testing::PropertySetTest)
#include "property_set_test.moc"
