// The window's arrangement: the panel wide or tall as the room allows, scrolled
// where it must be, the diagram beside it.
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QtTest>

#include "app/tests/window_test_support.h"

namespace orvanta::testing {
namespace {

QScrollArea* Scroll(const Tfm_LR1& w) {
    return w.findChild<QScrollArea*>("ControlScroll");
}

// Scrolled to, the control lies whole in the scroll area's view, or fills
// it if it is the larger.
bool Reachable(QScrollArea& scroll, QWidget& control) {
    scroll.ensureWidgetVisible(&control, 0, 0);
    const QRect view = scroll.viewport()->rect();
    const QRect inView(control.mapTo(scroll.viewport(), QPoint(0, 0)), control.size());
    const QRect seen = inView & view;
    return !control.visibleRegion().isEmpty() &&
           seen.width() == std::min(inView.width(), view.width()) &&
           seen.height() == std::min(inView.height(), view.height());
}

// The window shown at this size, its events handled.
void ShowAt(Tfm_LR1& w, const QSize& size) {
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.resize(size);
    QCoreApplication::processEvents();
    QCOMPARE(w.size(), size);
}

// Every input, option and result control, Calk and Close: what has to be in
// view together.
QList<QWidget*> PanelControls(const Tfm_LR1& w) {
    QList<QWidget*> controls;
    for (const InputControl& f : kInputControls) controls << Field(w, f.name);
    for (const ResultControl& f : kResultControls) controls << Field(w, f.name);
    for (const char* name :
         {"RG_TN", "CB_PropertySet", "GB1_STR", "RB_E_I", "RB_E_PE", "RB_E_PP", "RG_WklPP",
          "RG_WklPE", "GB_IS", "RBut_E", "RBut_P", "Button2", "BitBtn1", "Label1", "Label2"})
        controls << w.findChild<QWidget*>(name);
    for (const char* group : {"RG_TN", "RG_WklPP", "RG_WklPE"})
        for (int i = 0; i < Group(w, group)->count(); ++i) controls << Group(w, group)->button(i);
    return controls;
}

// Where a control lies in the window.
QRect InWindow(const Tfm_LR1& w, const QWidget& c) {
    return QRect(c.mapTo(&w, QPoint(0, 0)), c.size());
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    // At 1024 × 700 Close, Calk and every other named control of the panel
    // can be scrolled into view, and the diagram stays in view beside it.
    void smallWindow() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(1024, 700);
        QCoreApplication::processEvents();
        QCOMPARE(w.size(), QSize(1024, 700));

        QScrollArea& scroll = *Scroll(w);
        QStringList unreachable;
        QList<QWidget*> controls{w.findChild<QWidget*>("BitBtn1"),
                                 w.findChild<QWidget*>("Button2")};
        for (QWidget* c : w.findChild<QWidget*>("ControlPanel")->findChildren<QWidget*>())
            if (!c->objectName().isEmpty() && c->isVisibleTo(&w)) controls << c;
        for (QWidget* c : controls)
            if (!Reachable(scroll, *c)) unreachable << c->objectName();
        QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(' ')));

        const auto* view = w.findChild<QWidget*>("DiagramPlot");
        QVERIFY(!view->visibleRegion().isEmpty());
        QVERIFY(view->width() >= view->minimumSizeHint().width());
        const QPoint right = scroll.mapTo(&w, QPoint(scroll.width(), 0));
        QVERIFY(view->mapTo(&w, QPoint(0, 0)).x() >= right.x());
        QVERIFY(!w.findChild<QWidget*>("DiagramHeads")->visibleRegion().isEmpty());
    }

    // At 1024 × 700 every input, option and result, Calk and Close lie in
    // the view of the panel as it opens, unscrolled: none hidden, none cut,
    // none over another, and every caption as wide as its text.
    void smallWindowUnscrolled() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        ShowAt(w, QSize(1024, 700));
        QScrollArea& scroll = *Scroll(w);
        QCOMPARE(scroll.horizontalScrollBar()->value(), 0);
        QCOMPARE(scroll.verticalScrollBar()->value(), 0);
        const QRect view(scroll.viewport()->mapTo(&w, QPoint(0, 0)), scroll.viewport()->size());
        const QList<QWidget*> controls = PanelControls(w);
        for (QWidget* c : controls) {
            const QByteArray name = c->objectName().isEmpty()
                                        ? static_cast<QAbstractButton*>(c)->text().toUtf8()
                                        : c->objectName().toUtf8();
            QVERIFY2(c->isVisibleTo(&w), name.constData());
            QVERIFY2(view.contains(InWindow(w, *c)), name.constData());
            // Inside its parent too, so that nothing clips it there.
            QVERIFY2(c->parentWidget()->rect().contains(c->geometry()), name.constData());
            if (auto* field = qobject_cast<LabeledEdit*>(c))
                QVERIFY2(field->label()->width() >= field->label()->sizeHint().width(),
                         name.constData());
            if (auto* button = qobject_cast<QAbstractButton*>(c))
                QVERIFY2(button->width() >= button->sizeHint().width(), name.constData());
        }
        // Fields and groups side by side or one under the other, never over another.
        QList<QWidget*> blocks;
        for (QWidget* c : controls)
            if (qobject_cast<LabeledEdit*>(c) || qobject_cast<QGroupBox*>(c)) blocks << c;
        for (qsizetype i = 0; i < blocks.size(); ++i)
            for (qsizetype j = i + 1; j < blocks.size(); ++j)
                QVERIFY2(!InWindow(w, *blocks[i]).intersects(InWindow(w, *blocks[j])),
                         qPrintable(blocks[i]->objectName() + " " + blocks[j]->objectName()));
        // The diagram beside them, whole in the window.
        const QWidget& plot = *w.findChild<QWidget*>("DiagramPlot");
        QVERIFY(w.rect().contains(InWindow(w, plot)));
        QVERIFY(InWindow(w, plot).left() > view.right());
    }

    // At full screen the panel fills the height, its picture in view, and the
    // diagram has at least a third of the width and most of the height.
    void fullScreenShared() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        ShowAt(w, QSize(1920, 1080));
        QScrollArea& scroll = *Scroll(w);
        const QWidget& panel = *w.findChild<QWidget*>("ControlPanel");
        QVERIFY(panel.height() >= scroll.viewport()->height() * 9 / 10);
        QVERIFY(panel.height() <= scroll.viewport()->height());  // no scrolling
        QVERIFY(w.rect().contains(InWindow(w, *w.findChild<QWidget*>("Image1"))));
        const QWidget& plot = *w.findChild<QWidget*>("DiagramPlot");
        QVERIFY(plot.width() >= w.width() / 3);
        QVERIFY(plot.height() >= w.height() / 2);
        QVERIFY(scroll.width() >= w.width() / 3);
    }

    // A split chosen small at 1024 × 700 keeps its share of a larger window,
    // and never less than the panel's three columns where they fit.
    void smallSplitEnlarged() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        ShowAt(w, QSize(1024, 700));
        auto* splitter = w.findChild<QSplitter*>("WindowSplitter");
        const int room = 1024 - splitter->handleWidth();
        splitter->setSizes({400, room - 400});
        emit splitter->splitterMoved(400, 1);
        QCOMPARE(Scroll(w)->width(), 400);
        w.resize(1920, 1080);  // its share, 752, is less than the columns
        QCoreApplication::processEvents();
        const QWidget& results = *Field(w, "Lb_Ts");
        QVERIFY(Scroll(w)->viewport()->rect().contains(
            QRect(results.mapTo(Scroll(w)->viewport(), QPoint(0, 0)), results.size())));
        w.resize(2500, 900);  // the wide panel: its share of the width is more
        QCoreApplication::processEvents();
        QCOMPARE(Scroll(w)->width(), qRound(400.0 / room * (2500 - splitter->handleWidth())));
    }

    // Room beyond the panel's width goes to the diagram alone.
    void widerWindow() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QWidget& panel = *w.findChild<QWidget*>("ControlPanel");
        const QWidget& diagram = *w.findChild<QWidget*>("DiagramPanel");
        w.resize(panel.width() + 900, 900);
        QCoreApplication::processEvents();
        const int scrollWidth = Scroll(w)->width();
        QVERIFY(scrollWidth >= panel.width());  // the panel whole
        const int diagramWidth = diagram.width();
        w.resize(w.width() + 300, w.height());
        QCoreApplication::processEvents();
        QCOMPARE(Scroll(w)->width(), scrollWidth);
        QCOMPARE(diagram.width(), diagramWidth + 300);
    }

    // The start size fits the screen and asks for no more than the whole
    // panel and the diagram.
    void startSize() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY(w.width() <= room.width() && w.height() <= room.height());
        QVERIFY(w.width() <= w.sizeHint().width() && w.height() <= w.sizeHint().height());
        QVERIFY(w.sizeHint().width() > w.findChild<QWidget*>("ControlPanel")->width());
        QVERIFY(w.minimumSizeHint().width() <= 1024 && w.minimumSizeHint().height() <= 700);
    }

    // The window carries the program's icon, not the toolkit's blank one:
    // opaque in its middle, transparent in its corner.
    void windowIcon() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        QVERIFY(!w.windowIcon().isNull());
        const QImage icon = w.windowIcon().pixmap(64, 64).toImage();
        QCOMPARE(qAlpha(icon.pixel(32, 32)), 255);
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    }
};

}  // namespace orvanta::testing

QTEST_MAIN(orvanta::testing::LayoutTest)
#include "layout_test.moc"
