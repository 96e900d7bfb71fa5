// The diagram's second axis: the local heat flux or U of the sizing along
// every section, read back from the laid-out scene and compared with the
// core's own sizing of the same case; greyed where the sizing stops.
#include <QComboBox>
#include <QtTest>

#include "app/tests/window_test_support.h"
#include "case/case_sizing.h"

namespace orvanta::testing {
namespace {

QComboBox* Choice(const Tfm_LR1& w) {
    return w.findChild<QComboBox*>("SecondAxisChoice");
}

DiagramPlot& Plot(const Tfm_LR1& w) {
    return *w.findChild<DiagramView*>("DiagramView")->plot();
}

// Shown, so that the diagram has its room.
void Show(Tfm_LR1& w) {
    w.resize(1400, 900);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

void ChooseAxis(const Tfm_LR1& w, const char* caption) {
    Choice(w)->setCurrentIndex(Choice(w)->findText(caption));
}

QStringList SceneTexts(const DiagramScene& scene) {
    QStringList texts;
    for (const SceneText& t : scene.texts) texts << t.text;
    return texts;
}

}  // namespace

class SecondAxisTest : public QObject {
    Q_OBJECT

private slots:
    // The start case: at the first, a middle and the last point of every
    // section the line lies at that point's load and at the value the core's
    // SizingAlong gives there, in the axis' unit; its caption and ticks at
    // the right of the plot.
    void startCase_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("axisLabel");
        QTest::newRow("heat flux") << "heat flux" << QString::fromUtf8("q, kW/m²");
        QTest::newRow("U") << "U" << QString::fromUtf8("U, W/(m²·K)");
    }
    void startCase() {
        QFETCH(QString, caption);
        QFETCH(QString, axisLabel);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Show(w);
        ClickCalk(w);
        QVERIFY(errors.texts.isEmpty());
        QVERIFY(Choice(w)->isEnabled());
        ChooseAxis(w, caption.toUtf8().constData());

        const CaseOutcome core = CoreOutcome(w.sgCase());
        const SizingInputs in = OutcomeSizingInputs(core, DefaultGeometry());
        const SizingProperties properties = CaseSizingProperties(core.calculated);
        const DiagramScene& scene = Plot(w).scene();
        const std::vector<DiagramBand>& bands = Plot(w).bands();
        QCOMPARE(scene.secondLines.size(), bands.size());
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const DiagramSection& section = core.diagram->sections[bands[i].section];
            const std::vector<LocalSizing> along = SizingAlong(in, section, properties);
            const QPolygonF& line = scene.secondLines[i];
            QCOMPARE(static_cast<std::size_t>(line.size()), section.points.size());
            for (const std::size_t k : {std::size_t{0}, along.size() / 2, along.size() - 1}) {
                const double expected =
                    caption == "U" ? along[k].U : along[k].qOuter / 1000;  // kW/m²
                QCOMPARE(line[static_cast<qsizetype>(k)].x(),
                         bands[i].from + section.points[k].q / 1000);
                QCOMPARE(line[static_cast<qsizetype>(k)].y(), expected);
            }
        }
        QVERIFY(SceneTexts(scene).contains(axisLabel));
        int rightTicks = 0;
        for (const SceneText& t : scene.texts)
            if (t.box.left() > scene.plot.right() && t.box.top() > scene.plot.top()) ++rightTicks;
        QVERIFY(rightTicks >= 2);
    }

    // "none", the start, draws no second line and no right-hand axis.
    void noneDrawsNothing() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Show(w);
        ClickCalk(w);
        QCOMPARE(Choice(w)->currentText(), QString("none"));
        QVERIFY(Plot(w).scene().secondLines.empty());
        ChooseAxis(w, "U");
        QVERIFY(!Plot(w).scene().secondLines.empty());
        ChooseAxis(w, "none");
        QVERIFY(Plot(w).scene().secondLines.empty());
        QVERIFY(!SceneTexts(Plot(w).scene()).contains(QString::fromUtf8("U, W/(m²·K)")));
    }

    // Lines that cross stop the sizing: the choice greyed and no axis, the
    // diagram still drawn; the next case that sizes offers it again.
    void sizingStopGreys() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        Show(w);
        ClickCalk(w);
        ChooseAxis(w, "heat flux");
        NumberInputs inputs;
        EnterCrossingCase(w, inputs);
        ClickCalk(w);
        QVERIFY(errors.texts.isEmpty());
        QVERIFY(Plot(w).diagram() != nullptr);
        QVERIFY(!Choice(w)->isEnabled());
        QVERIFY(Plot(w).scene().secondLines.empty());
        w.resetToStart();
        QVERIFY(!Choice(w)->isEnabled());
        ClickCalk(w);
        QVERIFY(Choice(w)->isEnabled());
        QVERIFY(!Plot(w).scene().secondLines.empty());
    }
};

}  // namespace orvanta::testing

QTEST_MAIN(orvanta::testing::SecondAxisTest)
#include "second_axis_test.moc"
