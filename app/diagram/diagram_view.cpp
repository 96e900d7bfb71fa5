/*
 * DiagramView stacks the plot over a word-wrapped, selectable warnings label on one white sheet.
 * showOutcome hands the plot the outcome's diagram and its bands, and joins the input, crossing
 * and failure warnings below it; clear swaps in a note. setStale pales the plot and the warnings,
 * but only while an outcome is shown. OutcomeBands lays out the bands for an outcome, and
 * DiagramImage renders an outcome away from the screen.
 */
#include "app/diagram/diagram_view.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include "app/diagram/diagram_colours.h"

namespace orvanta {
namespace {

constexpr int kWarningFont = 15;  // design pixels

}  // namespace

DiagramView::DiagramView(const DesignScale& scale, QWidget* parent)
    : QWidget(parent), plot_(new DiagramPlot(scale, this)), warnings_(new QLabel(this)) {
    setObjectName("DiagramView");
    plot_->setObjectName("DiagramPlot");
    warnings_->setObjectName("DiagramWarnings");
    warnings_->setWordWrap(true);
    warnings_->setFont(scale.font(kWarningFont));
    warnings_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setStale(false);  // the warnings in their colour
    warnings_->hide();
    const int margin = scale.px(6);
    warnings_->setContentsMargins(margin, 0, margin, margin);
    // One white sheet with the plot, as it is saved on its own too.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(scale.px(4));
    layout->addWidget(plot_, 1);
    layout->addWidget(warnings_);
}

void DiagramView::showOutcome(const CaseOutcome& o, const InputNamer& name) {
    // An outcome with no diagram leaves the shown diagram and warnings as they are.
    if (!o.diagram) return;
    plot_->setDiagram(*o.diagram, OutcomeBands(o));
    // The inputs past their limits first, as the calculator and the report list them.
    QStringList lines;
    // With a namer the warnings are rebuilt from the calculated case; without one the outcome's
    // own texts are used.
    if (name)
        for (const InputWarning& w : WarnedInputs(o.calculated, name))
            lines << QString::fromStdString(w.text);
    else
        for (const std::string& w : o.inputWarnings) lines << QString::fromStdString(w);
    for (const std::string& w : o.crossingWarnings) lines << QString::fromStdString(w);
    if (o.failure)  // with a diagram, a stop in the heads
        lines << QString::fromUtf8("The temperature heads stop: ") +
                     QString::fromStdString(o.failure->message).simplified();
    warnings_->setText(lines.join('\n'));
    warnings_->setVisible(!lines.isEmpty());
    shown_ = o;
    setStale(false);
}

void DiagramView::clear(const QString& note) {
    shown_.reset();
    plot_->setNote(note);
    warnings_->clear();
    warnings_->hide();
    setStale(false);
}

void DiagramView::setStale(bool stale) {
    // A request to pale is ignored while nothing is shown, as after clear.
    stale = stale && shown_;
    plot_->setStale(stale);
    QPalette palette = warnings_->palette();
    palette.setColor(QPalette::WindowText, stale ? kStaleInk : kWarningInk);
    warnings_->setPalette(palette);
}

std::vector<DiagramBand> OutcomeBands(const CaseOutcome& o) {
    if (!o.diagram) return {};
    const SgCase& sg = o.calculated;
    return LayOutBands(*o.diagram, CoolantPath(sg.EvaporatorKind, sg.SectionSet,
                                               sg.ReheaterPlacement, sg.SuperheaterPlacement));
}

QImage DiagramImage(const CaseOutcome& outcome, const DesignScale& scale, const QSize& size) {
    if (!outcome.diagram) return {};
    DiagramView view(scale);
    // The view is shown off screen and its posted events are sent, so its layout gives the plot
    // its size before the grab.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.showOutcome(outcome);
    view.resize(size);
    view.show();
    QCoreApplication::sendPostedEvents();
    return view.grab().toImage();
}

}  // namespace orvanta
