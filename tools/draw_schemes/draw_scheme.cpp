#include "tools/draw_schemes/draw_scheme.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace orvanta::schemes {
namespace {

// The coolant runs down the middle, the water and live steam rise on the right
// (counter-flow), the reheat steam enters and leaves on the left.
constexpr double kMainLeft = 230, kMainRight = 370, kMainCentre = 300;
constexpr double kSideLeft = 80, kSideRight = 204, kSideCentre = 142;
constexpr double kRiser = 420;  // water and steam between the sections
constexpr double kInletTop = 92, kRowsTop = 156, kRowsBottom = 610, kOutletBottom = 675;
constexpr double kGap = 50;        // between two rows of sections
constexpr double kStubInset = 18;  // water stubs below a box top / above its bottom

const QColor kCoolant(196, 28, 28);
const QColor kWater(24, 72, 196);
const QColor kReheat(0, 128, 64);
const QColor kOutline(40, 40, 40);

struct SectionLook {
    const char* tag;
    const char* latin;
    const char* name;
    QColor fill;
};

SectionLook LookOf(SectionKind s) {
    switch (s) {
        case SectionKind::Reheater:
            return {"ПП", "SS", "промперегреватель", QColor(214, 240, 214)};
        case SectionKind::Superheater:
            return {"ПЕ", "PS", "пароперегреватель", QColor(255, 224, 196)};
        case SectionKind::Evaporator:
            return {"И", "Ev", "испаритель", QColor(255, 246, 190)};
        case SectionKind::Economizer:
            return {"Э", "E", "экономайзер", QColor(208, 228, 255)};
    }
    return {"", "", "", Qt::white};
}

QFont Font(int pixels, bool bold = false) {
    QFont f("DejaVu Sans");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void Arrowhead(QPainter& p, QPointF tip, QPointF from, const QColor& colour) {
    const QPointF d = tip - from;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0) return;
    const QPointF u = d / length, n(-u.y(), u.x());
    const QPolygonF head{tip, tip - 13 * u + 6 * n, tip - 13 * u - 6 * n};
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
    p.restore();
}

// A line along the points with an arrowhead at the end.
void Flow(QPainter& p, const QList<QPointF>& points, const QColor& colour, double width = 3.5) {
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    QPolygonF line(points);
    QPointF end = points.back(), before = points[points.size() - 2];
    // Stop the line short so that the head's point stays sharp.
    const QPointF d = end - before;
    const double length = std::hypot(d.x(), d.y());
    line.back() = end - d / length * 10;
    p.drawPolyline(line);
    p.restore();
    Arrowhead(p, end, before, colour);
}

void Junction(QPainter& p, QPointF at) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kCoolant);
    p.drawEllipse(at, 6.5, 6.5);
    p.restore();
}

void Text(QPainter& p, const QRectF& box, int flags, const QString& text, const QFont& font,
          const QColor& colour = Qt::black) {
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, flags, text);
    p.restore();
}

void Box(QPainter& p, const QRectF& r, SectionKind s) {
    const SectionLook look = LookOf(s);
    p.save();
    p.setPen(QPen(kOutline, 2));
    p.setBrush(look.fill);
    p.drawRoundedRect(r, 6, 6);
    p.restore();
    const double mid = r.center().y();
    Text(p, QRectF(r.left(), mid - 34, r.width(), 36), Qt::AlignCenter, QString::fromUtf8(look.tag),
         Font(30, true));
    Text(p, QRectF(r.left(), mid + 2, r.width(), 16), Qt::AlignCenter,
         QString::fromUtf8(look.latin), Font(12, true), QColor(90, 90, 90));
    Text(p, QRectF(r.left(), mid + 17, r.width(), 16), Qt::AlignCenter,
         QString::fromUtf8(look.name), Font(11));
}

// The label of a water or steam connection: the symbol above the line, its name below.
void PortLabel(QPainter& p, QRectF area, const char* symbol, const char* name, const QColor& c,
               Qt::Alignment side) {
    Text(p, QRectF(area.left(), area.top() - 22, area.width(), 20), side | Qt::AlignBottom,
         QString::fromUtf8(symbol), Font(15, true), c);
    Text(p, QRectF(area.left(), area.top() + 3, area.width(), 16), side | Qt::AlignTop,
         QString::fromUtf8(name), Font(11), c);
}

// The reheat steam: in at the lower left of the box, out at its upper left.
void ReheatPorts(QPainter& p, const QRectF& box, double margin) {
    const double inY = box.bottom() - kStubInset, outY = box.top() + kStubInset;
    Flow(p, {{margin, inY}, {box.left(), inY}}, kReheat);
    Flow(p, {{box.left(), outY}, {margin, outY}}, kReheat);
    const QRectF labels(margin - 4, 0, box.left() - margin + 4, 0);
    PortLabel(p, labels.translated(0, inY), "Tпп.вх", "", kReheat, Qt::AlignLeft);
    PortLabel(p, labels.translated(0, outY), "Tпп.вых", "", kReheat, Qt::AlignLeft);
}

void Legend(QPainter& p) {
    const double y = 712;
    const struct {
        double x;
        QColor colour;
        const char* text;
    } items[] = {{20, kCoolant, "теплоноситель"},
                 {190, kWater, "вода, пар"},
                 {330, kReheat, "пар промперегрева"}};
    for (const auto& item : items) {
        Flow(p, {{item.x, y}, {item.x + 40, y}}, item.colour, 3);
        Text(p, QRectF(item.x + 48, y - 10, 160, 20), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8(item.text), Font(13), item.colour);
    }
}

}  // namespace

QImage DrawScheme(const Scheme& scheme) {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    Text(p, QRectF(0, 8, kPictureWidth, 22), Qt::AlignHCenter, QString::fromUtf8("Включение ПП"),
         Font(15), QColor(80, 80, 80));
    Text(p, QRectF(0, 30, kPictureWidth, 34), Qt::AlignHCenter,
         QString::fromUtf8(scheme.choice->caption), Font(24, true));

    const int rows = static_cast<int>(scheme.mainPath.size());
    const double rowHeight = (kRowsBottom - kRowsTop - (rows - 1) * kGap) / rows;
    auto rowBox = [&](int i) {
        const double top = kRowsTop + i * (rowHeight + kGap);
        return QRectF(kMainLeft, top, kMainRight - kMainLeft, rowHeight);
    };

    // Coolant: in at the top, down through the rows, out at the bottom.
    const bool parallel = scheme.parallelFirst >= 0;
    const double splitY = scheme.parallelFirst == 0 ? (kInletTop + kRowsTop) / 2 + 6
                                                    : rowBox(scheme.parallelFirst).top() - kGap / 2;
    const double mergeY = scheme.parallelLast == rows - 1
                              ? (kRowsBottom + kOutletBottom) / 2 - 4
                              : rowBox(scheme.parallelLast).bottom() + kGap / 2;
    Text(p, QRectF(kMainCentre + 12, kInletTop - 12, 200, 24), Qt::AlignLeft | Qt::AlignVCenter,
         "T'1", Font(18, true), kCoolant);
    Text(p, QRectF(kMainCentre + 12, kOutletBottom - 22, 200, 24), Qt::AlignLeft | Qt::AlignVCenter,
         "T''1", Font(18, true), kCoolant);
    double y = kInletTop;
    for (int i = 0; i < rows; ++i) {
        const QRectF box = rowBox(i);
        if (parallel && i == scheme.parallelFirst) {
            p.setPen(QPen(kCoolant, 3.5));
            p.drawLine(QPointF(kMainCentre, y), QPointF(kMainCentre, splitY));
            y = splitY;
        }
        Flow(p, {{kMainCentre, y}, {kMainCentre, box.top()}}, kCoolant);
        Box(p, box, scheme.mainPath[i]);
        y = box.bottom();
        if (parallel && i == scheme.parallelLast) {
            p.setPen(QPen(kCoolant, 3.5));
            p.drawLine(QPointF(kMainCentre, y), QPointF(kMainCentre, mergeY));
            y = mergeY;
        }
    }
    Flow(p, {{kMainCentre, y}, {kMainCentre, kOutletBottom}}, kCoolant);

    // The reheater beside its rows: the flow divides above and joins below.
    if (parallel) {
        const QRectF side(
            kSideLeft, rowBox(scheme.parallelFirst).top(), kSideRight - kSideLeft,
            rowBox(scheme.parallelLast).bottom() - rowBox(scheme.parallelFirst).top());
        Flow(p, {{kMainCentre, splitY}, {kSideCentre, splitY}, {kSideCentre, side.top()}},
             kCoolant);
        p.setPen(QPen(kCoolant, 3.5));
        p.drawPolyline(QPolygonF{
            {kSideCentre, side.bottom()}, {kSideCentre, mergeY}, {kMainCentre - 8, mergeY}});
        Arrowhead(p, {kMainCentre - 6, mergeY}, {kSideCentre, mergeY}, kCoolant);
        Junction(p, {kMainCentre, splitY});
        Junction(p, {kMainCentre, mergeY});
        Text(p, QRectF(kSideCentre + 8, splitY - 22, 120, 20), Qt::AlignLeft | Qt::AlignBottom,
             "Gss", Font(14, true), kCoolant);
        Text(p, QRectF(kMainCentre + 10, splitY - 2, 120, 20), Qt::AlignLeft | Qt::AlignTop,
             "G - Gss", Font(14, true), kCoolant);
        Box(p, side, SectionKind::Reheater);
        ReheatPorts(p, side, 4);
    }

    // Water and steam: feedwater into the economizer, up from section to
    // section, live steam out of the superheater.
    QList<QRectF> waterBoxes;  // economizer first
    for (int i = rows - 1; i >= 0; --i) {
        if (scheme.mainPath[i] == SectionKind::Reheater) {
            ReheatPorts(p, rowBox(i), 150);
            continue;
        }
        waterBoxes.append(rowBox(i));
    }
    const double right = kPictureWidth - 8;
    const QRectF& economizer = waterBoxes.front();
    const QRectF& superheater = waterBoxes.back();
    const double feedY = economizer.bottom() - kStubInset, steamY = superheater.top() + kStubInset;
    Flow(p, {{right, feedY}, {kMainRight, feedY}}, kWater);
    PortLabel(p, QRectF(kRiser + 6, feedY, right - kRiser - 6, 0), "Tпв", "пит. вода", kWater,
              Qt::AlignRight);
    for (int i = 0; i + 1 < waterBoxes.size(); ++i) {
        const double outY = waterBoxes[i].top() + kStubInset;
        const double inY = waterBoxes[i + 1].bottom() - kStubInset;
        Flow(p, {{kMainRight, outY}, {kRiser, outY}, {kRiser, inY}, {kMainRight, inY}}, kWater);
    }
    Flow(p, {{kMainRight, steamY}, {right, steamY}}, kWater);
    PortLabel(p, QRectF(kRiser + 6, steamY, right - kRiser - 6, 0), "Tп", "острый пар", kWater,
              Qt::AlignRight);

    Legend(p);
    return image;
}

}  // namespace orvanta::schemes
