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

// Painted in this order: fills, strokes, dots, texts.
struct DiagramScene {
    QRectF plot;  // the axes; empty for a note
    std::vector<SceneFill> fills;
    std::vector<SceneStroke> strokes;
    std::vector<SceneDot> dots;
    std::vector<SceneText> texts;
};

// The bands' lines against Q, MW, and T, °C, the pinch and every crossing
// marked; numbers with the given decimal point.
DiagramScene LayOutDiagram(const Diagram& diagram, const std::vector<DiagramBand>& bands,
                           QSizeF size, const SceneFonts& fonts, const QString& decimalPoint);

// A note in the middle, in place of a diagram.
DiagramScene LayOutNote(const QString& note, QSizeF size, const SceneFonts& fonts);

}  // namespace orvanta
