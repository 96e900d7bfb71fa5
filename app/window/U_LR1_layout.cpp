// The window's arrangement: the designed panel in a scroll area, the diagram
// beside it; a wider window widens the diagram only.
#include <QAction>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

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
    // Room beyond the panel's own width goes to the diagram.
    const int bar = controlScroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    controlScroll_->setMaximumWidth(controlPanel_->width() + bar);

    diagramPanel_ = new QWidget;
    diagramPanel_->setObjectName("DiagramPanel");
    diagram_ = new DiagramView(d, diagramPanel_);
    diagram_->clear(QString::fromUtf8("No diagram yet: press Calk"));
    heads_ = new HeadsTable(d, diagramPanel_);
    surfaces_ = new SurfacesTable(d, diagramPanel_);
    auto* column = new QVBoxLayout(diagramPanel_);
    const int margin = d.px(kDiagramMargin);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(margin);
    column->addWidget(diagram_, 1);
    column->addWidget(heads_);
    column->addWidget(surfaces_);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName("WindowSplitter");
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(controlScroll_);
    splitter_->addWidget(diagramPanel_);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    connect(splitter_, &QSplitter::splitterMoved, this, [this] { splitByUser_ = true; });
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
    return QSize(controlScroll_->maximumWidth() + splitter_->handleWidth() +
                     diagramPanel_->sizeHint().width(),
                 controlPanel_->height() + (menuBar_ ? menuBar_->sizeHint().height() : 0));
}

void Tfm_LR1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!splitByUser_) splitWidth(event->size().width());
}

WindowState Tfm_LR1::windowState() const {
    return {size(), splitByUser_ ? splitter_->saveState() : QByteArray(), digits_, study_};
}

void Tfm_LR1::restoreWindowState(const WindowState& state) {
    if (state.size.isValid()) {
        QSize kept = state.size;
        if (const QScreen* s = screen()) kept = kept.boundedTo(s->availableGeometry().size());
        resize(kept);
    }
    if (!state.splitter.isEmpty() && splitter_->restoreState(state.splitter)) splitByUser_ = true;
    // Through View ▸ Digits, so that its mark follows.
    if (auto* digits = findChild<QAction*>(QStringLiteral("actionDigits%1").arg(state.digits)))
        digits->trigger();
    study_ = state.study;
}

void Tfm_LR1::splitWidth(int width) {
    const int handle = splitter_->handleWidth();
    const int diagram = std::max(diagramPanel_->minimumSizeHint().width(),
                                 width - handle - controlScroll_->maximumWidth());
    splitter_->setSizes({width - handle - diagram, diagram});
}

}  // namespace orvanta
