// The window's arrangement: the panel wide or tall as the room allows, scrolled
// where it must be, the diagram beside it or, where the window is narrow, on
// a tab of its own; the bar of Calk and Close whole whatever is shown.
#include <QFocusFrame>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTableWidget>
#include <QtTest>

#include "app/diagram/result_cells.h"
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
    // At 1024 × 700 the panel and the diagram take turns under the tabs at
    // the side: every named control of the panel can be scrolled into view on
    // the first, the diagram has the window's width on the second.
    void smallWindowTakesTurns() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        ShowAt(w, QSize(1024, 700));
        auto* tabs = w.findChild<QTabBar*>("ViewTabs");
        QVERIFY(tabs->isVisible());
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(!w.findChild<QWidget*>("DiagramPanel")->isVisible());

        QScrollArea& scroll = *Scroll(w);
        QStringList unreachable;
        QList<QWidget*> controls{w.findChild<QWidget*>("BitBtn1"),
                                 w.findChild<QWidget*>("Button2")};
        for (QWidget* c : w.findChild<QWidget*>("ControlPanel")->findChildren<QWidget*>())
            if (!c->objectName().isEmpty() && c->isVisibleTo(&w)) controls << c;
        for (QWidget* c : controls)
            if (!Reachable(scroll, *c)) unreachable << c->objectName();
        QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(' ')));

        tabs->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QVERIFY(!scroll.isVisible());
        const auto* plot = w.findChild<QWidget*>("DiagramPlot");
        QVERIFY(w.rect().contains(InWindow(w, *plot)));
        QVERIFY(plot->width() >= w.width() * 3 / 4);
        QVERIFY(plot->height() >= plot->minimumSizeHint().height());
        QVERIFY(!w.findChild<QWidget*>("DiagramHeads")->visibleRegion().isEmpty());
        tabs->setCurrentIndex(0);
        QVERIFY(scroll.isVisible());
    }

    // After Calk at 1024 × 700, in 15 digits, no number and no column head
    // of the two tables is cut: each column as wide as its texts, the table
    // scrolled sideways where it is narrower, its rows whole above the bar.
    void tablesScrollRatherThanCut_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("scrolled");  // the Surfaces table narrower than its columns
        QTest::newRow("1024 x 700, the diagram's turn") << QSize(1024, 700) << false;
        QTest::newRow("1280 x 720, beside the panel") << QSize(1280, 720) << true;
    }
    void tablesScrollRatherThanCut() {
        QFETCH(QSize, size);
        QFETCH(bool, scrolled);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        ShowAt(w, size);
        w.findChild<QAction*>("actionDigits15")->trigger();
        ClickCalk(w);
        if (auto* tabs = w.findChild<QTabBar*>("ViewTabs"); tabs->isVisible())
            tabs->setCurrentIndex(1);
        QCoreApplication::processEvents();
        for (const char* name : {"DiagramHeads", "SurfacesCells"}) {
            const auto& t = *w.findChild<QTableWidget*>(name);
            const QFontMetrics metrics(t.font());
            for (int c = 0; c < t.columnCount(); ++c) {
                for (const QString& line : t.horizontalHeaderItem(c)->text().split('\n'))
                    QVERIFY2(t.columnWidth(c) > metrics.horizontalAdvance(line),
                             qPrintable(QString("%1 %2").arg(name, line)));
                for (int row = 0; row < t.rowCount(); ++row)
                    QVERIFY2(t.columnWidth(c) > metrics.horizontalAdvance(t.item(row, c)->text()),
                             qPrintable(QString("%1 %2").arg(name, t.item(row, c)->text())));
            }
            int columns = 0, rows = 0;
            for (int c = 0; c < t.columnCount(); ++c) columns += t.columnWidth(c);
            for (int row = 0; row < t.rowCount(); ++row) rows += t.rowHeight(row);
            QCOMPARE(t.horizontalScrollBar()->isVisible(), columns > t.viewport()->width());
            QVERIFY2(t.viewport()->height() >= rows, name);
        }
        const auto& surfaces = *w.findChild<QTableWidget*>("SurfacesCells");
        QCOMPARE(surfaces.width() < FullTableSize(surfaces).width(), scrolled);
        QCOMPARE(surfaces.horizontalScrollBar()->isVisible(), scrolled);
    }

    // With the banner of impossible inputs, and with stale results, Calk,
    // Close and the note between them stay whole in the window, unscrolled;
    // the banner lies over the diagram, on its tab where the two take turns.
    void bannerNeverMovesTheBar_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024 x 700") << QSize(1024, 700);
        QTest::newRow("1280 x 720") << QSize(1280, 720);
        QTest::newRow("1904 x 704") << QSize(1904, 704);
    }
    void bannerNeverMovesTheBar() {
        QFETCH(QSize, size);
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        ShowAt(w, size);
        Field(w, "LB_D")->setText("-100");  // no physical sense, yet a result
        ClickCalk(w);
        QCoreApplication::processEvents();
        auto* banner = w.findChild<QLabel*>("WarningBanner");
        QVERIFY(!banner->isHidden());
        auto* tabs = w.findChild<QTabBar*>("ViewTabs");
        QCOMPARE(tabs->isVisible(), size.width() < 1100);
        if (tabs->isVisible())
            QVERIFY(!tabs->tabIcon(1).isNull());  // the warning marks the diagram's tab
        else
            QVERIFY(banner->isVisible());

        Field(w, "LB_D")->setText("-10");  // stale
        QCoreApplication::processEvents();
        QScrollArea& scroll = *Scroll(w);
        QCOMPARE(scroll.verticalScrollBar()->value(), 0);
        const QRect view(scroll.viewport()->mapTo(&w, QPoint(0, 0)), scroll.viewport()->size());
        const auto* note = w.findChild<QLabel*>("StaleNote");
        QVERIFY(note->isVisible());
        for (const char* name : {"Button2", "BitBtn1", "StaleNote"}) {
            const QWidget& c = *w.findChild<QWidget*>(name);
            QVERIFY2(view.contains(InWindow(w, c)), name);
            QVERIFY2(w.rect().contains(InWindow(w, c)), name);
        }
        for (const char* name : {"Button2", "BitBtn1"})
            QVERIFY2(!InWindow(w, *note).intersects(InWindow(w, *w.findChild<QWidget*>(name))),
                     name);
        // Its words whole in its room.
        QVERIFY(note->heightForWidth(note->width()) <= note->height());

        if (tabs->isVisible()) {
            tabs->setCurrentIndex(1);
            QCoreApplication::processEvents();
            QVERIFY(banner->isVisible());
            QVERIFY(w.rect().contains(InWindow(w, *w.findChild<QWidget*>("DiagramPlot"))));
        }
    }

    // The focus mark lies around the option button, Calk or Close that has
    // the keyboard focus, and on nothing else.
    void focusMark() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        ShowAt(w, QSize(1600, 900));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* mark = w.findChild<QFocusFrame*>("FocusMark");
        for (QWidget* c : QList<QWidget*>{Button(w, "RBut_P"), Group(w, "RG_TN")->button(1),
                                          Button(w, "RB_E_PE"), w.findChild<QWidget*>("Button2"),
                                          w.findChild<QWidget*>("BitBtn1")}) {
            c->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            QCOMPARE(mark->widget(), c);
            QVERIFY(mark->isVisible());
            QVERIFY(InWindow(w, *mark).contains(InWindow(w, *c)));
        }
        Field(w, "LB_D")->edit()->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QVERIFY(mark->widget() == nullptr);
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

    // A split chosen small at 1280 × 720 keeps its share of a larger window,
    // and never less than the panel's three columns where they fit.
    void smallSplitEnlarged() {
        ReportedErrors errors;
        Tfm_LR1 w(errors.reporter());
        ShowAt(w, QSize(1280, 720));
        auto* splitter = w.findChild<QSplitter*>("WindowSplitter");
        const int room = 1280 - splitter->handleWidth();
        splitter->setSizes({400, room - 400});
        emit splitter->splitterMoved(400, 1);
        QCOMPARE(Scroll(w)->width(), 400);
        w.resize(1920, 1080);  // its share, 601, is less than the columns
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
