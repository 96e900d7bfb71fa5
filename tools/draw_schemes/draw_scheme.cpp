#include "tools/draw_schemes/draw_scheme.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "tools/draw_schemes/scheme_labels.h"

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
const QColor kDrumFill(236, 236, 236);

QString Tr(const char* label) {
    return QCoreApplication::translate("Scheme", label);
}

struct SectionLook {
    const char* tag;
    const char* latin;
    const char* name;
    QColor fill;
};

SectionLook LookOf(SectionKind s) {
    switch (s) {
        case SectionKind::Reheater:
            return {labels::kReheaterTag, "SS", labels::kReheaterName, QColor(214, 240, 214)};
        case SectionKind::Superheater:
            return {labels::kSuperheaterTag, "PS", labels::kSuperheaterName, QColor(255, 224, 196)};
        case SectionKind::Evaporator:
            return {labels::kEvaporatorTag, "Ev", labels::kEvaporatorName, QColor(255, 246, 190)};
        case SectionKind::Economizer:
            return {labels::kEconomizerTag, "E", labels::kEconomizerName, QColor(208, 228, 255)};
    }
    return {"", "", "", Qt::white};
}

// A steam path through a box beside the coolant's rows: its symbols in and out.
struct SidePorts {
    const char* in;
    const char* inName;
    const char* out;
    const char* outName;
    QColor colour;
};

SidePorts PortsOf(SectionKind s) {
    if (s == SectionKind::Superheater)
        return {labels::kSaturatedSteam, labels::kFromEvaporator, labels::kLiveSteam,
                labels::kLiveSteamName, kWater};
    return {labels::kReheatIn, "", labels::kReheatOut, "", kReheat};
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
    const QString tag = Tr(look.tag);
    Text(p, QRectF(r.left(), mid - 34, r.width(), 36), Qt::AlignCenter, tag, Font(30, true));
    // The Latin tag under the Russian one; a translated tag is already Latin.
    if (tag != QString::fromUtf8(look.latin))
        Text(p, QRectF(r.left(), mid + 2, r.width(), 16), Qt::AlignCenter,
             QString::fromUtf8(look.latin), Font(12, true), QColor(90, 90, 90));
    Text(p, QRectF(r.left(), mid + 17, r.width(), 16), Qt::AlignCenter, Tr(look.name), Font(11));
}

// The label of a water or steam connection: the symbol above the line, its name below.
void PortLabel(QPainter& p, QRectF area, const char* symbol, const char* name, const QColor& c,
               Qt::Alignment side) {
    Text(p, QRectF(area.left(), area.top() - 22, area.width(), 20), side | Qt::AlignBottom,
         Tr(symbol), Font(15, true), c);
    Text(p, QRectF(area.left(), area.top() + 3, area.width(), 16), side | Qt::AlignTop,
         *name == '\0' ? QString() : Tr(name), Font(11), c);
}

// The steam through a box on the left: in at its lower left, out at its upper left.
void SteamPorts(QPainter& p, const QRectF& box, double margin, const SidePorts& ports) {
    const double inY = box.bottom() - kStubInset, outY = box.top() + kStubInset;
    Flow(p, {{margin, inY}, {box.left(), inY}}, ports.colour);
    Flow(p, {{box.left(), outY}, {margin, outY}}, ports.colour);
    const QRectF labels(margin - 4, 0, box.left() - margin + 4, 0);
    PortLabel(p, labels.translated(0, inY), ports.in, ports.inName, ports.colour, Qt::AlignLeft);
    PortLabel(p, labels.translated(0, outY), ports.out, ports.outName, ports.colour, Qt::AlignLeft);
}

// The natural-circulation drum where the evaporator's steam leaves it.
void Drum(QPainter& p, QPointF centre) {
    const QRectF r(centre - QPointF(22, 11), QSizeF(44, 22));
    p.save();
    p.setPen(QPen(kOutline, 2));
    p.setBrush(kDrumFill);
    p.drawRoundedRect(r, 11, 11);
    p.restore();
    Text(p, r, Qt::AlignCenter, Tr(labels::kDrumTag), Font(13, true));
}

void Legend(QPainter& p, bool reheat, bool drum) {
    const double y = 712;
    struct Item {
        double x;
        QColor colour;
        const char* text;
    };
    std::vector<Item> items = {{20, kCoolant, labels::kCoolant},
                               {190, kWater, labels::kWaterSteam}};
    if (reheat) items.push_back({330, kReheat, labels::kReheatSteam});
    for (const Item& item : items) {
        Flow(p, {{item.x, y}, {item.x + 40, y}}, item.colour, 3);
        Text(p, QRectF(item.x + 48, y - 10, 160, 20), Qt::AlignLeft | Qt::AlignVCenter,
             Tr(item.text), Font(13), item.colour);
    }
    if (drum) {
        const double x = reheat ? 20 : 330;  // reheat and drum never meet: no scheme has both
        Drum(p, {x + 20, y});
        Text(p, QRectF(x + 48, y - 10, 160, 20), Qt::AlignLeft | Qt::AlignVCenter,
             Tr(labels::kDrum), Font(13), kOutline);
    }
}

}  // namespace

QImage DrawScheme(const Scheme& scheme) {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    Text(p, QRectF(0, 8, kPictureWidth, 22), Qt::AlignHCenter, Tr(scheme.title), Font(15),
         QColor(80, 80, 80));
    Text(p, QRectF(0, 30, kPictureWidth, 34), Qt::AlignHCenter, Tr(scheme.caption), Font(24, true));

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
         Tr(labels::kCoolantIn), Font(18, true), kCoolant);
    Text(p, QRectF(kMainCentre + 12, kOutletBottom - 22, 200, 24), Qt::AlignLeft | Qt::AlignVCenter,
         Tr(labels::kCoolantOut), Font(18, true), kCoolant);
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

    // The section beside its rows: the flow divides above and joins below.
    if (parallel) {
        const bool reheater = *scheme.side == SectionKind::Reheater;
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
             Tr(reheater ? labels::kReheaterFlow : labels::kSuperheaterFlow), Font(14, true),
             kCoolant);
        Text(p, QRectF(kMainCentre + 10, splitY - 2, 120, 20), Qt::AlignLeft | Qt::AlignTop,
             Tr(reheater ? labels::kBesideReheaterFlow : labels::kBesideSuperheaterFlow),
             Font(14, true), kCoolant);
        Box(p, side, *scheme.side);
        SteamPorts(p, side, 4, PortsOf(*scheme.side));
    }

    // Water and steam: feedwater into the economizer, up from section to
    // section, steam out of the last: live steam out of the superheater.
    QList<QRectF> waterBoxes;  // economizer first
    SectionKind last = SectionKind::Economizer;
    for (int i = rows - 1; i >= 0; --i) {
        if (scheme.mainPath[i] == SectionKind::Reheater) {
            SteamPorts(p, rowBox(i), 150, PortsOf(SectionKind::Reheater));
            continue;
        }
        waterBoxes.append(rowBox(i));
        last = scheme.mainPath[i];
    }
    const double right = kPictureWidth - 8;
    const QRectF& economizer = waterBoxes.front();
    const QRectF& superheater = waterBoxes.back();
    const double feedY = economizer.bottom() - kStubInset, steamY = superheater.top() + kStubInset;
    Flow(p, {{right, feedY}, {kMainRight, feedY}}, kWater);
    PortLabel(p, QRectF(kRiser + 6, feedY, right - kRiser - 6, 0), labels::kFeedwater,
              labels::kFeedwaterName, kWater, Qt::AlignRight);
    for (int i = 0; i + 1 < waterBoxes.size(); ++i) {
        const double outY = waterBoxes[i].top() + kStubInset;
        const double inY = waterBoxes[i + 1].bottom() - kStubInset;
        Flow(p, {{kMainRight, outY}, {kRiser, outY}, {kRiser, inY}, {kMainRight, inY}}, kWater);
    }
    Flow(p, {{kMainRight, steamY}, {right, steamY}}, kWater);
    const bool live = last == SectionKind::Superheater;
    const bool toSide = scheme.side == SectionKind::Superheater;
    PortLabel(p, QRectF(kRiser + 6, steamY, right - kRiser - 6, 0),
              live ? labels::kLiveSteam : labels::kSaturatedSteam,
              live     ? labels::kLiveSteamName
              : toSide ? labels::kToSuperheater
                       : labels::kSaturatedSteamName,
              kWater, Qt::AlignRight);
    if (scheme.drum) {
        const auto evaporator =
            std::find(scheme.mainPath.begin(), scheme.mainPath.end(), SectionKind::Evaporator);
        Drum(p, {kRiser, rowBox(static_cast<int>(evaporator - scheme.mainPath.begin())).top() +
                             kStubInset});
    }

    const bool reheat =
        scheme.side == SectionKind::Reheater ||
        std::count(scheme.mainPath.begin(), scheme.mainPath.end(), SectionKind::Reheater) > 0;
    Legend(p, reheat, scheme.drum);
    return image;
}

}  // namespace orvanta::schemes
