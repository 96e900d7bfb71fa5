// The window's arrangement: the panel, wide or tall as the room allows, in a
// scroll area, the diagram beside it; a wider window widens the diagram only.
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "app/commands/menu_bar.h"
#include "app/window/U_LR1.h"

namespace orvanta {
namespace {

constexpr int kDiagramMargin = 8;  // design pixels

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
    auto* column = new QVBoxLayout(diagramPanel_);
    const int margin = d.px(kDiagramMargin);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(margin);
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
    // Above the panel and the diagram, shown with results of impossible inputs.
    warningBanner_ = new QLabel;
    warningBanner_->setObjectName("WarningBanner");
    warningBanner_->setWordWrap(true);
    warningBanner_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    warningBanner_->setStyleSheet(QStringLiteral(
        "QLabel { background: rgb(255, 224, 150); color: black; padding: 4px 8px; }"));
    warningBanner_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(warningBanner_);
    layout->addWidget(splitter_, 1);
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
    arrangePanel(event->size());
    splitWidth(event->size().width());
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
    const QSize room(qRound((windowSize.width() - splitter_->handleWidth()) / d.factor()),
                     qRound((windowSize.height() - menu) / d.factor()));
    const int diagram = qRound((diagramPanel_->sizeHint().width() + scrollBarWidth()) / d.factor());
    const PanelGeometry g = ChooseArrangement(room, diagram) == PanelArrangement::Wide
                                ? WidePanel()
                                : TallPanel(TallPictureZoom(room.height()));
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
    pictureFrame_->setGeometry(px(g.pictureFrame));
    Image1->setGeometry(px(g.picture));
    Image1->setZoom(g.pictureZoom);
    // Room beyond the panel's own width goes to the diagram.
    controlScroll_->setMaximumWidth(controlPanel_->width() + scrollBarWidth());
}

void Tfm_LR1::splitWidth(int width) {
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
