// The widget that paints the temperature–heat diagram, or a note in its place.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "app/diagram/diagram_scene.h"
#include "app/diagram/second_axis.h"
#include "app/window/design_scale.h"
#include "diagram/diagram_bands.h"

class QPainter;

namespace orvanta {

// The diagram's fonts at the scale.
SceneFonts DiagramFonts(const DesignScale& scale);

// Paints the scene in its own coordinates, on any device: on a PDF its lines
// stay lines and its texts text.
void PaintScene(QPainter& p, const DiagramScene& scene, const SceneFonts& fonts);

class DiagramPlot : public QWidget {
    Q_OBJECT
public:
    DiagramPlot(const DesignScale& scale, QWidget* parent = nullptr);

    void setDiagram(const Diagram& diagram, std::vector<DiagramBand> bands);
    // Drops the diagram.
    void setNote(const QString& note);
    // The local sizing along the diagram's sections, for the second axis; a
    // new diagram or note drops it.
    void setLocalSizing(LocalSizings along);
    bool hasLocalSizing() const { return along_.has_value(); }
    // The quantity on the second axis, drawn while there is local sizing.
    void setSecondAxis(SecondAxis axis);
    SecondAxis secondAxis() const { return secondAxis_; }
    // Paints the diagram pale, as of inputs since edited; a new diagram or
    // note is painted in full again.
    void setStale(bool stale);
    bool stale() const { return stale_; }

    const Diagram* diagram() const { return diagram_ ? &*diagram_ : nullptr; }
    const std::vector<DiagramBand>& bands() const { return bands_; }
    const QString& note() const { return note_; }
    // What a paint at the present size draws; laid out again only when the
    // diagram, the note, the size or the decimal mark has changed.
    const DiagramScene& scene() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DesignScale scale_;
    SceneFonts fonts_;
    std::optional<Diagram> diagram_;
    std::vector<DiagramBand> bands_;
    std::optional<LocalSizings> along_;
    SecondAxis secondAxis_ = SecondAxis::None;
    QString note_;
    bool stale_ = false;
    // The last scene laid out, with the size and decimal mark it was laid out for.
    struct CachedScene {
        QSize size;
        QString decimalPoint;
        DiagramScene scene;
    };
    mutable std::optional<CachedScene> cache_;
};

}  // namespace orvanta
