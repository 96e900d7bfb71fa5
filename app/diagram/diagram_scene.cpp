/*
 * Lays out the temperature–heat diagram as a DiagramScene in pixels: fills, strokes, dots and
 * texts that a painter draws later. LayOutDiagram checks the bands and the second series, then a
 * SceneBuilder works from the top down. It packs the legend, reserves the rows above the plot, and
 * fits the tick counts to the space left, which fixes the plot rectangle. It then adds bands,
 * brackets, axes, lines and labelled marks. The x and y mappings depend on the plot rectangle and
 * axis ranges set early in build, so every drawing step follows them, and marks comes last because
 * its labels avoid every text and line already added.
 */
#include "app/diagram/diagram_scene.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/number_text.h"
#include "diagram/axis_ticks.h"

namespace orvanta {
namespace {

const QColor kInk(40, 40, 40);
const QColor kGrid(224, 224, 224);
const QColor kSeparator(140, 140, 140);
const QColor kBandShade(245, 245, 245);
const QColor kCrossedShade(255, 238, 222);
const QColor kCrossedArea(235, 120, 0, 80);
const QColor kNoteInk(110, 110, 110);

constexpr double kWInMW = 1000;

struct LegendItem {
    QString text;
    QColor colour;
    bool dot;  // a mark rather than a line
};

// The coolant and water temperatures at q, kW, by the section's points.
std::pair<double, double> TemperaturesAt(const DiagramSection& s, double q) {
    const std::vector<DiagramPoint>& p = s.points;
    // lower_bound finds the first point with q at or past the asked one; before the first point or
    // past the last, the end values are held, not extrapolated.
    auto next = std::lower_bound(p.begin(), p.end(), q,
                                 [](const DiagramPoint& a, double v) { return a.q < v; });
    if (next == p.begin()) return {p.front().tCoolant, p.front().tWater};
    if (next == p.end()) return {p.back().tCoolant, p.back().tWater};
    const DiagramPoint& a = *(next - 1);
    const DiagramPoint& b = *next;
    // Between a, below q, and b, at or above it, the share f runs linearly: a at 0 kW and b at 100
    // kW with q 25 give f 0.25, so coolant going from 300 to 200 °C reads 275.
    const double f = b.q > a.q ? (q - a.q) / (b.q - a.q) : 0;
    return {a.tCoolant + f * (b.tCoolant - a.tCoolant), a.tWater + f * (b.tWater - a.tWater)};
}

// Holds the layout state for one build: the measures taken from the fonts, the axis ranges and
// plot rectangle fixed early in build, and the boxes and lines that labels later avoid. scene_ is
// moved out at the end of build and taken_ and curves_ are never emptied, so each builder serves a
// single build.
class SceneBuilder {
public:
    // Every spacing derives from the text height: with a 20 px line, pad is 10, tick is 7 and the
    // line width is 2.86, never under 2.
    SceneBuilder(QSizeF size, const SceneFonts& fonts, const QString& decimalPoint)
        : size_(size),
          text_(fonts.text),
          bold_(fonts.bold),
          point_(decimalPoint.toStdString()),
          line_(text_.height()),
          pad_(line_ * 0.5),
          tick_(line_ * 0.35),
          width_(std::max(2.0, line_ / 7)) {}

    DiagramScene build(const Diagram& d, const std::vector<DiagramBand>& bands,
                       const SecondSeries* second);

private:
    QString number(double v) const { return QString::fromStdString(FormatGeneral(v, point_)); }
    QSizeF textSize(const QString& s, SceneFont f) const {
        const QFontMetricsF& m = f == SceneFont::Bold ? bold_ : text_;
        // Two pixels over the advance give each text box a little room.
        return {m.horizontalAdvance(s) + 2, m.height()};
    }
    // x maps MW from 0 to total_ across the plot, and y maps a temperature from tLow_ at the
    // bottom to tHigh_ at the top; both hold only once build has set plot_ and the ranges.
    double x(double mw) const { return plot_.left() + mw / total_ * plot_.width(); }
    double y(double t) const {
        return plot_.bottom() - (t - tLow_) / (tHigh_ - tLow_) * plot_.height();
    }
    double y2(double v) const {
        return plot_.bottom() - (v - second_.low) / (second_.high - second_.low) * plot_.height();
    }
    QPointF at(const DiagramBand& b, double q, double t) const {
        // A section's point q, in kW, is placed from its band's start, in MW.
        return {x(b.from + q / kWInMW), y(t)};
    }
    SceneText& addText(const QString& s, QRectF box, const QColor& c,
                       SceneFont f = SceneFont::Text) {
        // The returned reference points into texts and holds only until the next text is added, so
        // callers set backed at once.
        scene_.texts.push_back({s, box, c, f, false});
        return scene_.texts.back();
    }
    void stroke(QPolygonF points, const QColor& c, double width,
                Qt::PenStyle style = Qt::SolidLine) {
        scene_.strokes.push_back({std::move(points), c, width, style});
    }

    void layOutRows(int legendRows, bool parallel);
    // The legend's rows, the last beside the T label.
    std::vector<std::vector<LegendItem>> packLegend(const std::vector<LegendItem>& items,
                                                    double tLabelWidth) const;
    double legendWidth(const std::vector<LegendItem>& items) const;
    void legend(const std::vector<LegendItem>& items, double right, double top);
    void bands(const Diagram& d, const std::vector<DiagramBand>& bands);
    void brackets(const std::vector<DiagramBand>& bands);
    void axes(const AxisTicks& q, const AxisTicks& t);
    void secondAxis(const QString& label, double labelLeft);
    void lines(const Diagram& d, const std::vector<DiagramBand>& bands);
    void secondLines(const Diagram& d, const SecondSeries& s,
                     const std::vector<DiagramBand>& bands);
    void crossingArea(const DiagramBand& b, const DiagramSection& s);
    void arrow(QPointF from, QPointF to, const QColor& c);
    void marks(const Diagram& d, const std::vector<DiagramBand>& bands);
    // Puts a backed label near anchor, clear of what is placed, inside the plot.
    void label(const QString& s, QPointF anchor, const QColor& c);

    QSizeF size_;
    QFontMetricsF text_, bold_;
    std::string point_;
    double line_, pad_, tick_, width_;
    double total_ = 1, tLow_ = 0, tHigh_ = 1;
    AxisTicks second_;  // the right-hand axis, where there is a second series
    // Tops of the T label's row, the bracket row and the section names' row; layOutRows sets them
    // before anything is placed on them.
    double tLabelTop_ = 0, bracketTop_ = 0, namesTop_ = 0;
    QRectF plot_;
    std::vector<QRectF> taken_;      // texts and marks that labels keep clear of
    std::vector<QPolygonF> curves_;  // the lines, which labels avoid where they can
    DiagramScene scene_;
};

DiagramScene SceneBuilder::build(const Diagram& d, const std::vector<DiagramBand>& bandList,
                                 const SecondSeries* second) {
    // LayOutDiagram has already checked that bands is not empty and that its last end is above
    // zero, so total_ is a positive extent in MW.
    total_ = bandList.back().to;
    // Only points of sections that have a band set the temperature range; low and high start at
    // infinity and its negative, so the first point replaces both.
    double low = std::numeric_limits<double>::infinity(), high = -low;
    bool reheat = false, crossed = false, parallel = false;
    for (const DiagramBand& b : bandList) {
        const DiagramSection& s = d.sections[b.section];
        for (const DiagramPoint& p : s.points) {
            low = std::min({low, p.tCoolant, p.tWater});
            high = std::max({high, p.tCoolant, p.tWater});
        }
        reheat = reheat || s.kind == SectionKind::Reheater;
        // A section crosses when its smallest head is zero or below; any branch above zero marks
        // bands run in parallel and asks for the bracket row.
        crossed = crossed || (s.dtMin && *s.dtMin <= 0);
        parallel = parallel || b.branch > 0;
    }

    std::vector<LegendItem> items = {{"coolant", kCoolantColour, false},
                                     {"water, steam", kWaterColour, false}};
    if (reheat) items.push_back({"reheated steam", kReheatColour, false});
    if (crossed) items.push_back({"crossing", kWarningColour, true});
    if (second) items.push_back({second->legend, kSecondColour, false});
    const QString tLabel = QStringLiteral("T, °C");
    const QSizeF tLabelSize = textSize(tLabel, SceneFont::Bold);
    // The second axis' caption at the right of the T label's row.
    const double secondLabelWidth =
        second ? textSize(second->axisLabel, SceneFont::Bold).width() + pad_ : 0;
    // The legend is measured against the T label plus the second caption, so a short legend shares
    // their row.
    const std::vector<std::vector<LegendItem>> legendRows =
        packLegend(items, tLabelSize.width() + secondLabelWidth);
    // The last legend row shares the T label's line, so only the rows above it push the plot down.
    layOutRows(static_cast<int>(legendRows.size()) - 1, parallel);

    // The temperature ticks first: their labels set the left margin.
    const double bottomRows = tick_ + pad_ * 0.2 + line_ + pad_ * 0.3 + bold_.height() + pad_;
    // The plot's height is what is left between the top rows and the bottom rows: a tick, a small
    // gap, the tick labels' line, a gap, the bold Q label and a pad.
    const double plotHeight = size_.height() - bottomRows - plot_.top();
    // One temperature tick is asked for every 2.2 lines of height, at least 2: 440 px with a 20 px
    // line asks for 10.
    const AxisTicks t =
        RoundTicks(low, high, std::max(2, static_cast<int>(plotHeight / (line_ * 2.2))), true);
    tLow_ = t.low;
    tHigh_ = t.high;
    // Starting from the T label's width, less the tick, keeps the left margin wide enough for that
    // label, which sits at pad_ above the tick labels.
    double labelWidth = tLabelSize.width() - tick_;
    for (const double v : t.values)
        labelWidth = std::max(labelWidth, textSize(number(v), SceneFont::Text).width());
    const double left = pad_ + labelWidth + tick_ + pad_ * 0.3;
    // The second axis' ticks as many as the temperature's, its labels right of the plot.
    double rightRoom = 0;
    if (second) {
        double low2 = std::numeric_limits<double>::infinity(), high2 = -low2;
        for (const DiagramBand& b : bandList)
            for (const double v : second->values[b.section]) {
                low2 = std::min(low2, v);
                high2 = std::max(high2, v);
            }
        // With no value in any shown band both bounds stay infinite, so the test fails and the
        // range becomes 0 to 0.
        if (!(low2 <= high2)) low2 = high2 = 0;  // no point sized
        second_ = RoundTicks(low2, high2, static_cast<int>(t.values.size()) - 1, true);
        for (const double v : second_.values)
            rightRoom = std::max(rightRoom, textSize(number(v), SceneFont::Text).width());
        // rightRoom is the widest second label plus its tick and gap: the margin the plot leaves
        // at the right.
        rightRoom += tick_ + pad_ * 0.2;
    }
    // The heat ticks as many as their labels leave room for; a label wider
    // than the guess from the total asks for a second try.
    double widest = textSize(number(std::round(total_)), SceneFont::Text).width();
    AxisTicks q;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The last heat label is centred on the plot's right edge, so half its width must fit
        // outside the plot, unless the second axis needs more.
        const double right = std::max(widest / 2, rightRoom);
        plot_ = QRectF(left, plot_.top(), size_.width() - left - pad_ - right, plotHeight);
        // A plot under three lines in either direction gives an empty scene, with no text at all,
        // instead of a cramped one.
        if (plot_.width() < line_ * 3 || plot_.height() < line_ * 3) return {};
        // One heat tick per label width plus three pads, at least 1: 600 px with 30 px labels and
        // a 10 px pad asks for 10.
        q = RoundTicks(0, total_,
                       std::max(1, static_cast<int>(plot_.width() / (widest + 3 * pad_))), false);
        double actual = 0;
        for (const double v : q.values)
            actual = std::max(actual, textSize(number(v), SceneFont::Text).width());
        // If the labels RoundTicks chose are wider than the guess, the count is worked out again
        // with their width; the second try is kept whatever its labels measure.
        if (actual <= widest) break;
        widest = actual;
    }
    scene_.plot = plot_;

    addText(tLabel, QRectF(QPointF(pad_, tLabelTop_), tLabelSize), kInk, SceneFont::Bold);
    for (std::size_t row = 0; row < legendRows.size(); ++row) {
        // The last row shares its line with the T label and the second axis' caption.
        const bool last = row + 1 == legendRows.size();
        // Rows stack down from pad_, each a line plus 0.4 pad below the last, matching the space
        // layOutRows reserved.
        legend(legendRows[row], size_.width() - pad_ - (last ? secondLabelWidth : 0),
               pad_ + row * (line_ + pad_ * 0.4));
    }
    // Bands come first, so their shades lead the fills list, ahead of the crossing areas and
    // arrowheads that lines adds.
    bands(d, bandList);
    if (parallel) brackets(bandList);
    axes(q, t);
    if (second) secondAxis(second->axisLabel, size_.width() - pad_ - secondLabelWidth + pad_);
    lines(d, bandList);
    if (second) secondLines(d, *second, bandList);
    // marks runs last because it takes every text placed so far as ground that its labels must
    // keep clear of.
    marks(d, bandList);
    return std::move(scene_);
}

void SceneBuilder::layOutRows(int legendRows, bool parallel) {
    // With one packed row legendRows is 0 and the T label starts at pad_; each extra row above it
    // adds a line and 0.4 pad.
    double top = pad_ + legendRows * (line_ + pad_ * 0.4);
    tLabelTop_ = top;
    top += std::max(line_, bold_.height()) + pad_ * 0.4;
    // The bracket row is reserved only when some band is a parallel branch; otherwise bracketTop_
    // is not used.
    if (parallel) {
        bracketTop_ = top;
        top += line_ + pad_ * 0.2;
    }
    namesTop_ = top;
    top += bold_.height() + pad_ * 0.3;
    // Only the plot's top is fixed here; build sets the other sides once the tick labels are
    // measured.
    plot_.setTop(top);
}

std::vector<std::vector<LegendItem>> SceneBuilder::packLegend(const std::vector<LegendItem>& items,
                                                              double tLabelWidth) const {
    const double room = size_.width() - 2 * pad_;
    // Everything goes on one row if it fits beside the T label with two pads between them.
    if (legendWidth(items) <= room - tLabelWidth - 2 * pad_) return {items};
    // Rows of its own above the T label's, which it leaves empty.
    std::vector<std::vector<LegendItem>> rows(1);
    for (const LegendItem& item : items) {
        std::vector<LegendItem> longer = rows.back();
        longer.push_back(item);
        // Greedy packing: an item starts a new row when it would make the current row too wide,
        // but a row's first item always stays, even if it is wider than the room.
        if (!rows.back().empty() && legendWidth(longer) > room)
            rows.push_back({item});
        else
            rows.back() = std::move(longer);
    }
    // The empty last row stands for the T label's line, which layOutRows and build treat as the
    // last legend row.
    rows.emplace_back();
    return rows;
}

double SceneBuilder::legendWidth(const std::vector<LegendItem>& items) const {
    double width = 0;
    for (const LegendItem& item : items)
        width += line_ * 1.6 + pad_ * 0.4 + textSize(item.text, SceneFont::Text).width() + pad_;
    // Each item takes a 1.6-line sample, a small gap, its text and a pad; the pad after the last
    // item is taken back, and an empty list has width 0.
    return items.empty() ? 0 : width - pad_;
}

void SceneBuilder::legend(const std::vector<LegendItem>& items, double right, double top) {
    // Items run left to right from right less the row's width, so the row ends at right.
    double left = right - legendWidth(items);
    const double middle = top + line_ / 2;
    for (const LegendItem& item : items) {
        const double sample = line_ * 1.6;
        if (item.dot)
            scene_.dots.push_back({QPointF(left + sample / 2, middle), width_ * 1.8, item.colour});
        else
            stroke(QPolygonF({QPointF(left, middle), QPointF(left + sample, middle)}), item.colour,
                   width_);
        left += sample + pad_ * 0.4;
        const QSizeF box = textSize(item.text, SceneFont::Text);
        addText(item.text, QRectF(QPointF(left, top), box), kInk);
        left += box.width() + pad_;
    }
}

void SceneBuilder::bands(const Diagram& d, const std::vector<DiagramBand>& bandList) {
    for (std::size_t i = 0; i < bandList.size(); ++i) {
        const DiagramBand& b = bandList[i];
        const DiagramSection& s = d.sections[b.section];
        const bool crossed = s.dtMin && *s.dtMin <= 0;
        const QRectF area(QPointF(x(b.from), plot_.top()), QPointF(x(b.to), plot_.bottom()));
        // Every second band is shaded to tell neighbours apart; a crossed section takes the
        // crossed shade whatever its place.
        if (crossed || i % 2 == 1)
            scene_.fills.push_back({QPolygonF(area), crossed ? kCrossedShade : kBandShade});
        if (i > 0) {
            // A dashed line between branches the coolant passes side by side.
            const bool sameStage = bandList[i - 1].stage == b.stage;
            stroke(QPolygonF({area.topLeft(), area.bottomLeft()}), kSeparator, 1,
                   sameStage ? Qt::DashLine : Qt::SolidLine);
        }
        // The full name with room to spare, else the short one if it fits at all.
        for (const char* name : {SectionName(s.kind), ShortSectionName(s.kind)}) {
            const QString text = QString::fromUtf8(name);
            const QSizeF box = textSize(text, SceneFont::Bold);
            // Only the full name asks for half a pad to spare; the short one just has to fit, and
            // if neither fits the band goes unnamed.
            const double spare = name == SectionName(s.kind) ? pad_ * 0.5 : 0;
            if (box.width() + spare > area.width()) continue;
            addText(text, QRectF(QPointF(area.center().x() - box.width() / 2, namesTop_), box),
                    crossed ? kWarningInk : kInk, SceneFont::Bold);
            break;
        }
    }
}

void SceneBuilder::brackets(const std::vector<DiagramBand>& bandList) {
    // Each pass takes i to j, the longest run of neighbours in i's stage, and then moves past it.
    for (std::size_t i = 0; i < bandList.size();) {
        std::size_t j = i;
        while (j + 1 < bandList.size() && bandList[j + 1].stage == bandList[i].stage) ++j;
        // A bracket is drawn only when the run's first and last bands differ in branch, and it
        // spans them inset by 0.3 pad at each end.
        if (bandList[j].branch != bandList[i].branch) {
            const double l = x(bandList[i].from) + pad_ * 0.3, r = x(bandList[j].to) - pad_ * 0.3;
            const double middle = bracketTop_ + line_ / 2, foot = bracketTop_ + line_;
            stroke(QPolygonF({QPointF(l, foot), QPointF(l, middle), QPointF(r, middle),
                              QPointF(r, foot)}),
                   kSeparator, 1);
            for (const char* name : {"in parallel", "||"}) {
                const QSizeF box = textSize(name, SceneFont::Text);
                if (box.width() + pad_ > r - l) continue;
                // The caption sits on the bracket's middle line, so it is backed to hide the line
                // behind it; it is left out if even the short form does not fit with a pad to
                // spare.
                addText(name, QRectF(QPointF((l + r - box.width()) / 2, bracketTop_), box), kInk)
                    .backed = true;
                break;
            }
        }
        i = j + 1;
    }
}

void SceneBuilder::axes(const AxisTicks& q, const AxisTicks& t) {
    for (const double v : t.values) {
        const double yv = y(v);
        // Grid lines skip the range's ends, which the plot frame drawn below already covers.
        if (v != t.low && v != t.high)
            stroke(QPolygonF({QPointF(plot_.left(), yv), QPointF(plot_.right(), yv)}), kGrid, 1);
        stroke(QPolygonF({QPointF(plot_.left() - tick_, yv), QPointF(plot_.left(), yv)}), kInk, 1);
        const QSizeF box = textSize(number(v), SceneFont::Text);
        addText(
            number(v),
            QRectF(QPointF(plot_.left() - tick_ - pad_ * 0.2 - box.width(), yv - box.height() / 2),
                   box),
            kInk);
    }
    // Heat labels hang below their ticks, each centred on its tick.
    const double labelsTop = plot_.bottom() + tick_ + pad_ * 0.2;
    for (const double v : q.values) {
        const double xv = x(v);
        stroke(QPolygonF({QPointF(xv, plot_.bottom()), QPointF(xv, plot_.bottom() + tick_)}), kInk,
               1);
        const QSizeF box = textSize(number(v), SceneFont::Text);
        addText(number(v), QRectF(QPointF(xv - box.width() / 2, labelsTop), box), kInk);
    }
    stroke(QPolygonF(plot_), kInk, 1);

    // Q in the middle; the ends named where they fit beside it.
    const double top = labelsTop + line_ + pad_ * 0.3;
    const QString qLabel = QStringLiteral("Q, MW");
    const QSizeF qBox = textSize(qLabel, SceneFont::Bold);
    const QRectF middle(QPointF(plot_.center().x() - qBox.width() / 2, top), qBox);
    addText(qLabel, middle, kInk, SceneFont::Bold);
    const QSizeF coldBox = textSize("cold end", SceneFont::Text);
    const QSizeF hotBox = textSize("coolant inlet", SceneFont::Text);
    const QRectF cold(QPointF(plot_.left(), top), coldBox);
    const QRectF hot(QPointF(plot_.right() - hotBox.width(), top), hotBox);
    // The end names are shown only as a pair, and only if each stays a pad clear of the Q label.
    if (cold.right() + pad_ < middle.left() && middle.right() + pad_ < hot.left()) {
        addText("cold end", cold, kNoteInk);
        addText("coolant inlet", hot, kNoteInk);
    }
}

void SceneBuilder::secondAxis(const QString& label, double labelLeft) {
    for (const double v : second_.values) {
        const double yv = y2(v);
        stroke(QPolygonF({QPointF(plot_.right(), yv), QPointF(plot_.right() + tick_, yv)}),
               kSecondColour, 1);
        const QSizeF box = textSize(number(v), SceneFont::Text);
        addText(number(v),
                QRectF(QPointF(plot_.right() + tick_ + pad_ * 0.2, yv - box.height() / 2), box),
                kSecondColour);
    }
    const QSizeF box = textSize(label, SceneFont::Bold);
    // The caption shares the T label's row at the right; build passes a left edge that ends it a
    // pad from the widget's edge, a pad to the right of the last legend row.
    addText(label, QRectF(QPointF(labelLeft, tLabelTop_), box), kSecondColour, SceneFont::Bold);
}

void SceneBuilder::secondLines(const Diagram& d, const SecondSeries& s,
                               const std::vector<DiagramBand>& bandList) {
    for (const DiagramBand& b : bandList) {
        const std::vector<DiagramPoint>& points = d.sections[b.section].points;
        const std::vector<double>& values = s.values[b.section];
        QPolygonF line, plotted;
        // Points and values are paired by index, up to the shorter of the two lists.
        for (std::size_t i = 0; i < points.size() && i < values.size(); ++i) {
            line << QPointF(x(b.from + points[i].q / kWInMW), y2(values[i]));
            plotted << QPointF(b.from + points[i].q / kWInMW, values[i]);
        }
        // The pixel line goes to curves_ for labels to avoid, while secondLines keeps the values
        // in MW and the series' own units.
        curves_.push_back(line);
        stroke(line, kSecondColour, width_ * 0.8, Qt::DashLine);
        scene_.secondLines.push_back(plotted);
    }
}

void SceneBuilder::lines(const Diagram& d, const std::vector<DiagramBand>& bandList) {
    // Crossing areas are added before any line, so they come earlier in the fills than the
    // arrowheads.
    for (const DiagramBand& b : bandList) {
        const DiagramSection& s = d.sections[b.section];
        if (s.dtMin && *s.dtMin <= 0) crossingArea(b, s);
    }
    for (const DiagramBand& b : bandList) {
        const DiagramSection& s = d.sections[b.section];
        const QColor water = s.kind == SectionKind::Reheater ? kReheatColour : kWaterColour;
        QPolygonF coolantLine, waterLine;
        for (const DiagramPoint& p : s.points) {
            coolantLine << at(b, p.q, p.tCoolant);
            waterLine << at(b, p.q, p.tWater);
        }
        curves_.push_back(coolantLine);
        curves_.push_back(waterLine);
        stroke(coolantLine, kCoolantColour, width_);
        stroke(waterLine, water, width_);
        // Counter-flow: the coolant runs towards the cold end, the water away from it.
        const std::size_t m = s.points.size() / 2;
        // An arrow needs a point on each side of the middle, so a section with fewer than three
        // points gets none; with five points m is 2 and the arrows span points 1 and 3.
        if (m == 0 || m + 1 >= s.points.size()) continue;
        // The coolant arrow points from the higher index to the lower, the water arrow the other
        // way.
        arrow(coolantLine[m + 1], coolantLine[m - 1], kCoolantColour);
        arrow(waterLine[m - 1], waterLine[m + 1], water);
    }
}

void SceneBuilder::crossingArea(const DiagramBand& b, const DiagramSection& s) {
    const std::vector<DiagramPoint>& p = s.points;
    // gap is coolant less water; runs where it is below zero are the crossed stretches.
    const auto gap = [&](std::size_t i) { return p[i].tCoolant - p[i].tWater; };
    // Where the gap passes zero between two points, on both lines at once.
    const auto zero = [&](std::size_t i, std::size_t j) {
        // f is where the gap, taken as linear between the two points, reaches zero: gaps of 4 and
        // -2 give f 0.667. The two gaps always differ in sign here, so the divisor is never zero.
        const double f = gap(i) / (gap(i) - gap(j));
        return at(b, p[i].q + f * (p[j].q - p[i].q), p[i].tWater + f * (p[j].tWater - p[i].tWater));
    };
    for (std::size_t i = 0; i < p.size();) {
        if (gap(i) >= 0) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j + 1 < p.size() && gap(j + 1) < 0) ++j;
        // Each run becomes one polygon: its entry crossing, forward along the water line, its exit
        // crossing, then back along the coolant line; a run at a section's end starts or stops at
        // that end point.
        QPolygonF area;
        if (i > 0) area << zero(i - 1, i);
        for (std::size_t k = i; k <= j; ++k) area << at(b, p[k].q, p[k].tWater);
        if (j + 1 < p.size()) area << zero(j, j + 1);
        // k counts down from j to i without wrapping below zero, as an unsigned index would.
        for (std::size_t k = j + 1; k-- > i;) area << at(b, p[k].q, p[k].tCoolant);
        scene_.fills.push_back({area, kCrossedArea});
        i = j + 1;
    }
}

void SceneBuilder::arrow(QPointF from, QPointF to, const QColor& c) {
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0) return;
    // The head reaches 2.4 line widths from its centre to the tip, its base spreads 0.7 of that to
    // each side, and it sits midway between the two points, pointing at to.
    const QPointF along = d / length * (width_ * 2.4), across(-along.y() * 0.7, along.x() * 0.7);
    const QPointF middle = (from + to) / 2;
    scene_.fills.push_back(
        {QPolygonF({middle + along, middle - along + across, middle - along - across}), c});
}

void SceneBuilder::marks(const Diagram& d, const std::vector<DiagramBand>& bandList) {
    // Every text box placed so far is reserved, so labels keep clear of the legend, the names, the
    // ticks and the captions.
    for (const SceneText& t : scene_.texts) taken_.push_back(t.box);
    struct Mark {
        QString text;
        QPointF water, coolant;
        QColor colour;
    };
    std::vector<Mark> labels;
    for (const DiagramBand& b : bandList) {
        const DiagramSection& s = d.sections[b.section];
        if (!s.dtMin) continue;
        const bool pinch = d.pinchSection == s.kind;
        const bool crossed = *s.dtMin <= 0;
        if (!pinch && !crossed) continue;
        // dtMinAt scales the section's load to the heat, in kW, where the smallest head lies: 0.25
        // of 8000 kW gives 2000 kW, which is 2 MW into the band.
        const double q = s.dtMinAt * s.load;
        const auto [tCoolant, tWater] = TemperaturesAt(s, q);
        const QPointF water = at(b, q, tWater), coolant = at(b, q, tCoolant);
        const QColor colour = crossed ? kWarningColour : kInk;
        // The pinch is a bar between the two lines with small dots at its ends; a crossing adds a
        // larger warning dot on the water line, and one section can be both.
        if (pinch) {
            stroke(QPolygonF({water, coolant}), colour, width_ * 0.8);
            for (const QPointF end : {water, coolant})
                scene_.dots.push_back({end, width_ * 1.3, colour});
        }
        if (crossed) scene_.dots.push_back({water, width_ * 2.2, kWarningColour});
        // Both ends are reserved with a radius of 2.5 line widths before any label is placed.
        for (const QPointF end : {water, coolant}) {
            const double r = width_ * 2.5;
            taken_.push_back(QRectF(end - QPointF(r, r), end + QPointF(r, r)));
        }
        // The pinch names its section: the evaporator's own smallest head is a
        // result of its own and often differs.
        QString text = QString::fromUtf8(pinch ? "pinch " : "crossing ") +
                       QString::fromStdString(FormatGap(*s.dtMin, point_));
        if (pinch) text += QStringLiteral(", ") + QString::fromUtf8(SectionName(s.kind));
        labels.push_back({text, water, coolant, crossed ? kWarningInk : kInk});
    }
    // Labels are placed only after every mark is reserved, so none of them covers a mark; each is
    // anchored midway between its mark's two ends.
    for (const Mark& m : labels) label(m.text, (m.water + m.coolant) / 2, m.colour);
}

void SceneBuilder::label(const QString& s, QPointF anchor, const QColor& c) {
    // The box is widened by 0.6 pad for its backing; g, 0.8 pad, is the first distance tried.
    const QSizeF box = textSize(s, SceneFont::Text) + QSizeF(pad_ * 0.6, 0);
    const double w = box.width(), h = box.height(), g = pad_ * 0.8;
    const QRectF within = plot_.adjusted(2, 2, -2, -2);
    // A place is clear when it lies within the plot less 2 px and touches nothing taken; with
    // ofLines it must also have no line point within 2 px, which tests the lines' points, not the
    // segments between them.
    const auto clear = [&](const QRectF& r, bool ofLines) {
        if (!within.contains(r)) return false;
        for (const QRectF& t : taken_)
            if (t.intersects(r)) return false;
        if (!ofLines) return true;
        const QRectF near = r.adjusted(-2, -2, 2, 2);
        for (const QPolygonF& line : curves_)
            for (const QPointF& p : line)
                if (near.contains(p)) return false;
        return true;
    };
    // Close to the mark first, on either side, then farther out.
    std::vector<QRectF> places;
    // Eight places at each of five distances, nearest first: right, left, four diagonals at 0.7 of
    // the distance, above and below, 40 in all.
    for (const double d : {g, 2.5 * g, 5 * g, 8 * g, 12 * g}) {
        const double e = d * 0.7;
        for (const QPointF corner :
             {QPointF(anchor.x() + d, anchor.y() - h / 2),
              QPointF(anchor.x() - d - w, anchor.y() - h / 2),
              QPointF(anchor.x() + e, anchor.y() - e - h),
              QPointF(anchor.x() - e - w, anchor.y() - e - h),
              QPointF(anchor.x() + e, anchor.y() + e), QPointF(anchor.x() - e - w, anchor.y() + e),
              QPointF(anchor.x() - w / 2, anchor.y() - d - h),
              QPointF(anchor.x() - w / 2, anchor.y() + d)})
            places.push_back(QRectF(corner, box));
    }
    QRectF chosen;
    // The first pass wants a place clear of the lines too; the second settles for one clear of
    // texts and marks.
    for (const bool ofLines : {true, false}) {
        const auto found = std::find_if(places.begin(), places.end(),
                                        [&](const QRectF& r) { return clear(r, ofLines); });
        if (found == places.end()) continue;
        chosen = *found;
        break;
    }
    // A null rect means neither pass found a place, since every candidate box takes its width and
    // height from the text.
    if (chosen.isNull()) {
        // Nowhere clear: the first place, pushed inside the plot.
        chosen = places.front();
        chosen.moveLeft(std::clamp(chosen.left(), within.left(), within.right() - w));
        chosen.moveTop(std::clamp(chosen.top(), within.top(), within.bottom() - h));
    }
    // A label away from its mark points at it.
    const QPointF edge(std::clamp(anchor.x(), chosen.left(), chosen.right()),
                       std::clamp(anchor.y(), chosen.top(), chosen.bottom()));
    // The leader runs to the nearest point of the box and is drawn only when that point is farther
    // than 2 g: with g 8, a box 20 px away gets one and a box 12 px away does not.
    if (std::hypot(edge.x() - anchor.x(), edge.y() - anchor.y()) > 2 * g)
        stroke(QPolygonF({anchor, edge}), c, 1);
    // The chosen box is reserved so that later labels avoid it.
    taken_.push_back(chosen);
    addText(s, chosen, c).backed = true;
}

}  // namespace

DiagramScene LayOutDiagram(const Diagram& diagram, const std::vector<DiagramBand>& bands,
                           QSizeF size, const SceneFonts& fonts, const QString& decimalPoint,
                           const SecondSeries* second) {
    // The negated test also sends a NaN total to the note.
    if (bands.empty() || !(bands.back().to > 0))
        return LayOutNote(QStringLiteral("No section has a load"), size, fonts);
    // A series that does not follow the diagram's sections is left out.
    if (second && second->values.size() != diagram.sections.size()) second = nullptr;
    // A temporary builder serves this one build.
    return SceneBuilder(size, fonts, decimalPoint).build(diagram, bands, second);
}

DiagramScene LayOutNote(const QString& note, QSizeF size, const SceneFonts& fonts) {
    DiagramScene scene;
    const QFontMetricsF m(fonts.text);
    // The note is sized as textSize sizes text, two pixels over the advance, and centred in the
    // given size.
    const QSizeF box(m.horizontalAdvance(note) + 2, m.height());
    scene.texts.push_back(
        {note,
         QRectF(QPointF((size.width() - box.width()) / 2, (size.height() - box.height()) / 2), box),
         kNoteInk, SceneFont::Text, false});
    return scene;
}

}  // namespace orvanta
