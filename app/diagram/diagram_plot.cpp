/*
 * Draws a diagram, or a note in its place, in a widget. setDiagram and setNote replace the
 * content. scene() lays out a DiagramScene only when needed and keeps it cached for the widget's
 * size and the locale's decimal point. The setters that change what the scene shows drop the
 * cache. setStale only repaints, because its grey veil is painted over the scene in paintEvent.
 * PaintScene draws in layers: fills, then lines, dots and texts, with a box behind texts marked as
 * backed.
 */
#include "app/diagram/diagram_plot.h"

#include <QLocale>
#include <QPainter>

namespace orvanta {
namespace {

// Sizes in design pixels, turned into real font sizes by the DesignScale.
constexpr int kTextFont = 16, kBoldFont = 17;  // design pixels
const QColor kLabelBack(255, 255, 255, 225);
const QColor kLabelEdge(200, 200, 200);
// Translucent white laid over the finished picture to grey out stale values.
const QColor kStaleVeil(255, 255, 255, 160);

}  // namespace

SceneFonts DiagramFonts(const DesignScale& scale) {
    return {scale.font(kTextFont), scale.font(kBoldFont, true)};
}

void PaintScene(QPainter& p, const DiagramScene& s, const SceneFonts& fonts) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Fills are drawn with no outline.
    for (const SceneFill& f : s.fills) {
        p.setBrush(f.colour);
        p.drawPolygon(f.area);
    }
    p.setBrush(Qt::NoBrush);
    for (const SceneStroke& line : s.strokes) {
        QPen pen(line.colour, line.width, line.style, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.drawPolyline(line.points);
    }
    p.setPen(Qt::NoPen);
    for (const SceneDot& d : s.dots) {
        p.setBrush(d.colour);
        p.drawEllipse(d.at, d.radius, d.radius);
    }
    for (const SceneText& t : s.texts) {
        if (t.backed) {
            p.setPen(QPen(kLabelEdge, 1));
            p.setBrush(kLabelBack);
            p.drawRoundedRect(t.box, 3, 3);
        }
        p.setFont(t.font == SceneFont::Bold ? fonts.bold : fonts.text);
        p.setPen(t.colour);
        p.drawText(t.box, Qt::AlignCenter, t.text);
    }
    p.restore();
}

DiagramPlot::DiagramPlot(const DesignScale& scale, QWidget* parent)
    : QWidget(parent), scale_(scale), fonts_(DiagramFonts(scale)) {
    // The opaque attribute holds because paintEvent first fills the whole rectangle with white.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Drops the local sizings and the stale mark, since both belonged to the diagram being replaced.
void DiagramPlot::setDiagram(const Diagram& diagram, std::vector<DiagramBand> bands) {
    diagram_ = diagram;
    bands_ = std::move(bands);
    along_.reset();
    note_.clear();
    stale_ = false;
    cache_.reset();
    update();
}

// A note replaces the diagram and everything tied to it.
void DiagramPlot::setNote(const QString& note) {
    diagram_.reset();
    bands_.clear();
    along_.reset();
    note_ = note;
    stale_ = false;
    cache_.reset();
    update();
}

void DiagramPlot::setLocalSizing(LocalSizings along) {
    along_ = std::move(along);
    cache_.reset();
    update();
}

// Choosing the axis already shown does nothing.
void DiagramPlot::setSecondAxis(SecondAxis axis) {
    if (secondAxis_ == axis) return;
    secondAxis_ = axis;
    cache_.reset();
    update();
}

// The veil is not part of the scene, so the cache is kept.
void DiagramPlot::setStale(bool stale) {
    if (stale_ == stale) return;
    stale_ = stale;
    update();
}

// Keyed on the size as well as reset on resize and on a change of what it shows: a hidden widget's
// size changes before its resize event arrives.
const DiagramScene& DiagramPlot::scene() const {
    const QSize area = size();
    // Uses the default QLocale, so a change of locale that changes the decimal point brings a new
    // layout.
    const QString decimalPoint = QLocale().decimalPoint();
    if (!cache_ || cache_->size != area || cache_->decimalPoint != decimalPoint) {
        // A second series exists only once local sizings have been set.
        const std::optional<SecondSeries> second =
            along_ ? SecondSeriesOf(secondAxis_, *along_) : std::nullopt;
        cache_ = CachedScene{area, decimalPoint,
                             diagram_ ? LayOutDiagram(*diagram_, bands_, QSizeF(area), fonts_,
                                                      decimalPoint, second ? &*second : nullptr)
                                      : LayOutNote(note_, QSizeF(area), fonts_)};
    }
    return cache_->scene;
}

void DiagramPlot::resizeEvent(QResizeEvent* event) {
    cache_.reset();
    QWidget::resizeEvent(event);
}

// 900 by 640 design pixels, scaled.
QSize DiagramPlot::sizeHint() const {
    return QSize(scale_.px(900), scale_.px(640));
}

QSize DiagramPlot::minimumSizeHint() const {
    // Narrow enough to leave a small screen's room to the panel's columns.
    return QSize(scale_.px(280), scale_.px(300));
}

void DiagramPlot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    PaintScene(p, scene(), fonts_);
    if (stale_) p.fillRect(rect(), kStaleVeil);
}

}  // namespace orvanta
