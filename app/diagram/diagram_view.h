// The temperature–heat diagram of the last calculation with its warnings
// under it: a crossing inside a section, or the stop in the temperature heads.
#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <optional>

#include "app/diagram/diagram_plot.h"
#include "app/window/design_scale.h"
#include "case/case_outcome.h"
#include "case/case_warnings.h"

namespace orvanta {

class DiagramView : public QWidget {
    Q_OBJECT
public:
    explicit DiagramView(const DesignScale& scale, QWidget* parent = nullptr);

    // Draws a calculation's diagram along its coolant path, with its
    // warnings and a stop in the heads; one without a diagram shows nothing.
    // The inputs' warnings name the inputs as name does, by their keys without it.
    void showOutcome(const CaseOutcome& outcome, const InputNamer& name = {});
    // Nothing but the note.
    void clear(const QString& note);
    // The diagram and its warnings greyed, as of inputs since edited, until
    // the next outcome or note; nothing to grey while nothing is shown.
    void setStale(bool stale);

    const std::optional<CaseOutcome>& shown() const { return shown_; }
    DiagramPlot* plot() const { return plot_; }
    QLabel* warnings() const { return warnings_; }

private:
    std::optional<CaseOutcome> shown_;
    DiagramPlot* plot_;
    QLabel* warnings_;
};

// The bands of the outcome's diagram along its coolant path; none without a diagram.
std::vector<DiagramBand> OutcomeBands(const CaseOutcome& outcome);

// The outcome's diagram in a view of its own at this size, drawn without being
// shown; null when the case stopped before its profile.
QImage DiagramImage(const CaseOutcome& outcome, const DesignScale& scale, const QSize& size);

}  // namespace orvanta
