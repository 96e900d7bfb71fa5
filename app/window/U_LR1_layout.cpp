// The window's arrangement: the panel, wide or tall as the room allows, in a
// scroll area, the diagram beside it; a wider window widens the diagram only.
// Where the diagram would be left less than its room, the two take turns
// under tabs at the window's side, which cost no height.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/commands/menu_bar.h"
#include "app/window/U_LR1.h"

namespace orvanta {
namespace {

constexpr int kDiagramMargin = 8;  // design pixels
// The least width the diagram is shown at beside the panel, design pixels;
// with less, the panel and the diagram take turns.
constexpr int kDiagramRoom = 600;
constexpr int kNoteGap = 12;  // between the stale note and the buttons, design pixels
enum ViewTab { kCaseTab, kDiagramTab };

}  // namespace

void Tfm_LR1::arrangeWindow() {
    const DesignScale& d = scale_;
    controlScroll_ = new QScrollArea;
    controlScroll_->setObjectName("ControlScroll");
    controlScroll_->setFrameShape(QFrame::NoFrame);
    controlScroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    controlScroll_->setWidget(controlPanel_);

    diagramPanel_ = new QWidget;
    diagramPanel_->setObjectName("DiagramPanel");
    diagram_ = new DiagramView(d, diagramPanel_);
    diagram_->clear(QString::fromUtf8("No diagram yet: press Calk"));
    heads_ = new HeadsTable(d, diagramPanel_);
    surfaces_ = new SurfacesTable(d, diagramPanel_);
    heads_->setDigits(digits_);
    surfaces_->setDigits(digits_);
    // The sizing along the sections on the diagram's right-hand axis.
    secondAxis_ = new QComboBox(diagramPanel_);
    secondAxis_->setObjectName("SecondAxisChoice");
    for (const SecondAxisChoice& c : kSecondAxisChoices)
        secondAxis_->addItem(QString::fromUtf8(c.caption), static_cast<int>(c.axis));
    secondAxis_->setToolTip(
        QStringLiteral("The local heat flux on the outer surface, or U, along every section; "
                       "offered once the case is sized"));
    secondAxis_->setEnabled(false);
    connect(secondAxis_, &QComboBox::currentIndexChanged, this, [this](int item) {
        if (item >= 0) diagram_->plot()->setSecondAxis(kSecondAxisChoices[item].axis);
    });
    auto* secondRow = new QHBoxLayout;
    auto* secondLabel = new QLabel(QStringLiteral("Second axis:"), diagramPanel_);
    secondLabel->setBuddy(secondAxis_);
    secondRow->addWidget(secondLabel);
    secondRow->addWidget(secondAxis_);
    secondRow->addStretch(1);
    // Over the diagram, shown with results of impossible inputs: beside the
    // panel, it never moves Calk.
    warningBanner_ = new QLabel(diagramPanel_);
    warningBanner_->setObjectName("WarningBanner");
    warningBanner_->setWordWrap(true);
    warningBanner_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    warningBanner_->setStyleSheet(QStringLiteral(
        "QLabel { background: rgb(255, 224, 150); color: black; padding: 4px 8px; }"));
    warningBanner_->hide();
    warningBanner_->installEventFilter(this);  // the diagram's tab marks it
    auto* column = new QVBoxLayout(diagramPanel_);
    const int margin = d.px(kDiagramMargin);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(margin);
    column->addWidget(warningBanner_);
    column->addWidget(diagram_, 1);
    column->addLayout(secondRow);
    column->addWidget(heads_);
    column->addWidget(surfaces_);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName("WindowSplitter");
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(controlScroll_);
    splitter_->addWidget(diagramPanel_);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    connect(splitter_, &QSplitter::splitterMoved, this, [this] {
        const int whole = splitter_->width() - splitter_->handleWidth();
        if (whole > 0) split_ = std::clamp(splitter_->sizes().front() / double(whole), 0.01, 0.99);
    });
    viewTabs_ = new QTabBar(this);
    viewTabs_->setObjectName("ViewTabs");
    viewTabs_->setShape(QTabBar::RoundedWest);
    viewTabs_->addTab(QStringLiteral("Inputs and results"));
    viewTabs_->addTab(QStringLiteral("Diagram and sizing"));
    viewTabs_->setToolTip(QStringLiteral("The window is too narrow for both side by side"));
    viewTabs_->hide();
    connect(viewTabs_, &QTabBar::currentChanged, this, [this] { showViews(); });
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(viewTabs_, 0, Qt::AlignTop);
    layout->addWidget(splitter_, 1);

    // The style's own focus mark is lost on the teal and purple panels.
    focusMark_ = new QFocusFrame(this);
    focusMark_->setObjectName("FocusMark");
    QPalette ink = focusMark_->palette();
    ink.setColor(QPalette::WindowText, QColor(255, 220, 0));
    focusMark_->setPalette(ink);
    focusFollowed_ = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget*, QWidget* now) { markFocus(now); });
}

Tfm_LR1::~Tfm_LR1() {
    disconnect(focusFollowed_);
}

QSize Tfm_LR1::sizeHint() const {
    // As designed: the wide arrangement beside the diagram at its preferred width.
    const QSize panel =
        scale_.rect(0, 0, WidePanel().panel.width(), WidePanel().panel.height()).size();
    return QSize(panel.width() + scrollBarWidth() + splitter_->handleWidth() +
                     diagramPanel_->sizeHint().width(),
                 panel.height() + (menuBar_ ? menuBar_->sizeHint().height() : 0));
}

void Tfm_LR1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrangeViews(event->size());
}

void Tfm_LR1::arrangeViews(const QSize& windowSize) {
    const int room = windowSize.width() - splitter_->handleWidth();
    const int columns = scale_.px(kColumnsWidth) + scrollBarWidth();
    const bool turns = room - columns < scale_.px(kDiagramRoom);
    if (turns != !viewTabs_->isHidden()) {
        viewTabs_->setVisible(turns);
        showViews();
    }
    arrangePanel(windowSize);
    splitWidth(windowSize.width());
}

void Tfm_LR1::showViews() {
    const bool turns = !viewTabs_->isHidden();
    controlScroll_->setVisible(!turns || viewTabs_->currentIndex() == kCaseTab);
    diagramPanel_->setVisible(!turns || viewTabs_->currentIndex() == kDiagramTab);
    // The splitter's bounds follow its children now, not after this resize:
    // a hidden diagram bounded it to the panel's width.
    QCoreApplication::sendPostedEvents(splitter_, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
    layout()->activate();
}

void Tfm_LR1::markViewTabs() {
    // The banner's warning shows on its tab while the panel is in view.
    viewTabs_->setTabIcon(kDiagramTab, warningBanner_->isHidden()
                                           ? QIcon()
                                           : style()->standardIcon(QStyle::SP_MessageBoxWarning));
}

void Tfm_LR1::markFocus(QWidget* focused) {
    const bool marked =
        focused != nullptr &&
        (focused == Button2 || focused == BitBtn1 ||
         (qobject_cast<QRadioButton*>(focused) != nullptr && Panel2->isAncestorOf(focused)));
    focusMark_->setWidget(marked ? focused : nullptr);
}

WindowState Tfm_LR1::windowState() const {
    return {size(), split_, digits_, study_, CurrentLanguage()};
}

void Tfm_LR1::restoreWindowState(const WindowState& state) {
    if (state.size.isValid()) {
        QSize kept = state.size;
        if (const QScreen* s = screen()) kept = kept.boundedTo(s->availableGeometry().size());
        resize(kept);
    }
    if (state.split > 0 && state.split < 1) {
        split_ = state.split;
        splitWidth(width());
    }
    // Through View ▸ Digits, so that its mark follows.
    if (auto* digits = findChild<QAction*>(QStringLiteral("actionDigits%1").arg(state.digits)))
        digits->trigger();
    study_ = state.study;
    // Through View ▸ Language likewise.
    if (auto* language = findChild<QAction*>(LanguageActionName(state.language)))
        language->trigger();
}

int Tfm_LR1::scrollBarWidth() const {
    return controlScroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void Tfm_LR1::arrangePanel(const QSize& windowSize) {
    const DesignScale& d = scale_;
    const int menu = menuBar_ ? menuBar_->sizeHint().height() : 0;
    const int beside =
        viewTabs_->isHidden() ? splitter_->handleWidth() : viewTabs_->sizeHint().width();
    const QSize room(qRound((windowSize.width() - beside) / d.factor()),
                     qRound((windowSize.height() - menu) / d.factor()));
    const int diagram = qRound((diagramPanel_->sizeHint().width() + scrollBarWidth()) / d.factor());
    const PanelGeometry g = ChooseArrangement(room, diagram) == PanelArrangement::Wide
                                ? WidePanel()
                                : TallPanel(TallPictureZoom(room.height()));
    // Room beyond the panel's own width goes to the diagram; taking turns,
    // the panel keeps to the left beside the tabs.
    controlScroll_->setMaximumWidth(viewTabs_->isHidden()
                                        ? d.rect(0, 0, g.panel.width(), g.panel.height()).width() +
                                              scrollBarWidth()
                                        : QWIDGETSIZE_MAX);
    if (panelGeometry_ && panelGeometry_->panel == g.panel && panelGeometry_->picture == g.picture)
        return;
    panelGeometry_ = g;
    const auto px = [&](const QRect& r) { return d.rect(r.x(), r.y(), r.width(), r.height()); };
    controlPanel_->setFixedSize(px(QRect(QPoint(), g.panel)).size());
    Panel2->setGeometry(px(g.teal));
    Panel1->setGeometry(px(g.bar));
    Panel1->raise();
    Button2->setGeometry(px(g.calk));
    BitBtn1->setGeometry(px(g.close));
    // The note between the two buttons, never under either.
    const int gap = d.px(kNoteGap);
    staleNote_->setGeometry(QRect(QPoint(Button2->geometry().right() + 1 + gap, Button2->y()),
                                  QPoint(BitBtn1->x() - 1 - gap, Button2->geometry().bottom())));
    pictureFrame_->setGeometry(px(g.pictureFrame));
    Image1->setGeometry(px(g.picture));
    Image1->setZoom(g.pictureZoom);
}

void Tfm_LR1::splitWidth(int width) {
    if (!viewTabs_->isHidden()) return;  // one of the two at a time takes it all
    const int room = width - splitter_->handleWidth();
    const int most = std::max(0, room - diagramPanel_->minimumSizeHint().width());
    // The three columns whole, where the diagram's minimum leaves them room.
    const int columns = scale_.px(kColumnsWidth) + scrollBarWidth();
    int panel = 0;
    if (split_ > 0) {
        panel = std::clamp(qRound(split_ * room), columns <= most ? columns : 0, most);
    } else {
        // Else the diagram's tables whole, the panel what is left.
        const int tables = std::max(heads_->sizeHint().width(), surfaces_->sizeHint().width()) +
                           scale_.px(2 * kDiagramMargin);
        panel = std::max(0, room - tables);
        if (columns <= most) panel = std::max(panel, columns);
    }
    panel = std::min(panel, controlScroll_->maximumWidth());
    splitter_->setSizes({panel, room - panel});
}

}  // namespace orvanta
