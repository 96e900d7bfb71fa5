// The temperature–heat diagram laid out in pixels: what the plot paints, apart
// from the painting so that it can be checked.
#pragma once

#include <QColor>
#include <QFont>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

#include "app/diagram/diagram_colours.h"
#include "diagram/diagram.h"
#include "diagram/diagram_bands.h"

namespace orvanta {

enum class SceneFont { Text, Bold };

struct SceneFonts {
    QFont text;  // ticks, legend, markers
    QFont bold;  // section names, axis labels
};

struct SceneText {
    QString text;
    QRectF box;  // the text fits it, centred
    QColor colour;
    SceneFont font = SceneFont::Text;
    bool backed = false;  // on a light box, as it lies over the lines
};

struct SceneStroke {
    QPolygonF points;
    QColor colour;
    double width = 1;
    Qt::PenStyle style = Qt::SolidLine;
};

struct SceneFill {
    QPolygonF area;
    QColor colour;
};

struct SceneDot {
    QPointF at;
    double radius = 1;
    QColor colour;
};

// A quantity along the sections on a right-hand axis of its own: the axis'
// caption with its unit, its legend, and its value at every point of each
// section of the diagram, in the diagram's section order.
struct SecondSeries {
    QString axisLabel;
    QString legend;
    std::vector<std::vector<double>> values;
};

// Painted in this order: fills, strokes, dots, texts.
struct DiagramScene {
    QRectF plot;  // the axes; empty for a note
    // The second series as plotted, a line per band: Q, MW, against its value.
    std::vector<QPolygonF> secondLines;
    std::vector<SceneFill> fills;
    std::vector<SceneStroke> strokes;
    std::vector<SceneDot> dots;
    std::vector<SceneText> texts;
};

// The bands' lines against Q, MW, and T, °C, the pinch and every crossing
// marked; numbers with the given decimal point. A second series, where given,
// on an axis of its own at the right.
DiagramScene LayOutDiagram(const Diagram& diagram, const std::vector<DiagramBand>& bands,
                           QSizeF size, const SceneFonts& fonts, const QString& decimalPoint,
                           const SecondSeries* second = nullptr);

// A note in the middle, in place of a diagram.
DiagramScene LayOutNote(const QString& note, QSizeF size, const SceneFonts& fonts);

}  // namespace orvanta
