// Inputs that make no physical sense: the results as computed, the fields
// amber with the warning as tooltip, and the banner naming them by the
// window's captions.
#include <QtTest>

#include "app/tests/window_test_support.h"
#include "app/window/field_tips.h"

namespace orvanta::testing {
namespace {

constexpr const char* kBannerHead = "results of inputs that make no physical sense:\n";

QLineEdit* Edit(const Tfm_LR1& w, const char* name) {
    return Field(w, name)->edit();
}

bool Amber(const Tfm_LR1& w, const char* name) {
    return Edit(w, name)->property("warnedInput").toBool() &&
           Edit(w, name)->styleSheet().contains("rgb(255, 236, 179)");
}

QLabel* Banner(const Tfm_LR1& w) {
    return w.findChild<QLabel*>("WarningBanner");
}

}  // namespace

class WarningsTest : public QObject {
    Q_OBJECT

private slots:
    void marked_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QString>("line");
        // The captions as the window shows them: "D, кг/с = ", "T'1, С = ", "T''1, С = ".
        QTest::newRow("D = -100") << int(CaseInput::D) << -100.0 << QStringList{"LB_D"}
                                  << "D = -100 kg/s: the steam output is not above 0";
        QTest::newRow("T''1 above T'1")
            << int(CaseInput::TtnE) << 600.0 << QStringList{"LB_TtnB", "LB_TtnE"}
            << "T'1 = 525 °C: the coolant inlet is not above its outlet T''1 = 600 °C";
    }

    void marked() {
        QFETCH(int, field);
        QFETCH(double, value);
        QFETCH(QStringList, marked);
        QFETCH(QString, line);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        QVERIFY(ShowSideBySide(w));
        NumberInputs inputs;
        const auto input = static_cast<CaseInput>(field);
        SetInput(w, inputs, input, value);
        ClickCalk(w);
        QVERIFY(errors.texts.isEmpty());
        // The results as the core computes them, in ordinary fields.
        QCOMPARE(ResultTexts(w), ExpectedTexts(CoreRun(w.sgCase(), inputs),
                                               {"LbEd_Tz", "LbEd_TtnPPe", "Lbed_Gpp", "LbEd_Qpp"}));
        for (const InputControl& f : kInputControls) {
            const bool expected = marked.contains(f.name);
            QCOMPARE(Amber(w, f.name), expected);
            QCOMPARE(Edit(w, f.name)->toolTip().startsWith(line + "\n\n"), expected);
        }
        QVERIFY(Banner(w)->isVisible());
        QCOMPARE(Banner(w)->text(), kBannerHead + line);
        // The line under the diagram names the captions too, not the file keys.
        const auto* under = w.findChild<QLabel*>("DiagramWarnings");
        QVERIFY(under->isVisible());
        QCOMPARE(under->text().split('\n').front(), line);

        // Sense again: no mark, no banner, the plain tip.
        SetInput(w, inputs, input, NumberInputs{}.values[static_cast<std::size_t>(input)]);
        QVERIFY(Banner(w)->isVisible());  // until the next Calk
        ClickCalk(w);
        for (const InputControl& f : kInputControls) {
            QVERIFY2(!Amber(w, f.name), f.name);
            QCOMPARE(Edit(w, f.name)->toolTip(), InputTip(f.input));
        }
        QVERIFY(!Banner(w)->isVisible());
    }

    // A field that does not read is red, over its amber.
    void unreadableOverWarned() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Field(w, "LB_D")->setText("-100");
        ClickCalk(w);
        QVERIFY(Amber(w, "LB_D"));
        Field(w, "LB_D")->setText("abc");
        ClickCalk(w);
        QCOMPARE(errors.texts.size(), 1);
        QVERIFY(Edit(w, "LB_D")->styleSheet().contains("rgb(204, 0, 0)"));
        QVERIFY(!Banner(w)->isVisibleTo(&w));
        Field(w, "LB_D")->setText("100");
        QVERIFY(Edit(w, "LB_D")->styleSheet().isEmpty());
    }
};

}  // namespace orvanta::testing

QTEST_MAIN(orvanta::testing::WarningsTest)
#include "warnings_test.moc"
