#include "app/window/panel_arrangement.h"

#include <algorithm>

namespace orvanta {
namespace {

constexpr int kWideWidth = 1517, kTeal = 789, kBar = 69;
// Tall: the bar right under the columns, a little lower, the picture under it.
constexpr int kTallTeal = 785, kTallBar = 57, kPictureGap = 10, kFrame = 8;
constexpr int kButtonWidth = 123, kButtonHeight = 43, kButtonMargin = 15;

}  // namespace

PanelGeometry WidePanel() {
    return {QSize(kWideWidth, kTeal + kBar),
            QRect(0, 0, kWideWidth, kTeal),
            QRect(0, kTeal, kWideWidth, kBar),
            QRect(kButtonMargin, kButtonMargin, kButtonWidth, kButtonHeight),
            QRect(1378, kButtonMargin, kButtonWidth, kButtonHeight),
            QRect(934 + kResultColumnWider, 2, 552, 769),
            QRect(QPoint(935 + kResultColumnWider, 20), kPictureSize),
            1.0};
}

PanelGeometry TallPanel(double zoom) {
    const QSize picture(static_cast<int>(kPictureSize.width() * zoom + 0.5),
                        static_cast<int>(kPictureSize.height() * zoom + 0.5));
    const QPoint at((kColumnsWidth - picture.width()) / 2, kTallTeal + kTallBar + kPictureGap);
    const QRect shown(at, picture);
    const QRect frame = shown.adjusted(-kFrame, -kFrame, kFrame, kFrame);
    const int height = frame.bottom() + 1 + kPictureGap;
    const int buttonTop = (kTallBar - kButtonHeight) / 2;
    return {
        QSize(kColumnsWidth, height),
        QRect(0, 0, kColumnsWidth, height),
        QRect(0, kTallTeal, kColumnsWidth, kTallBar),
        QRect(kButtonMargin, buttonTop, kButtonWidth, kButtonHeight),
        QRect(kColumnsWidth - kButtonMargin - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight),
        frame,
        shown,
        zoom};
}

double TallPictureZoom(int designHeight) {
    const int room = designHeight - (kTallTeal + kTallBar + 2 * kPictureGap + 2 * kFrame);
    return std::clamp(room / static_cast<double>(kPictureSize.height()), kTallPictureMinZoom, 1.0);
}

PanelArrangement ChooseArrangement(QSize room, int diagramWidth) {
    // Wide only where its bar stays whole: the tall one's lies higher.
    const bool wideFits =
        room.width() >= kWideWidth + diagramWidth && room.height() >= WidePanel().panel.height();
    const int tallNeeds = TallPanel(kTallPictureMinZoom).panel.height();
    return wideFits && room.height() < tallNeeds ? PanelArrangement::Wide : PanelArrangement::Tall;
}

}  // namespace orvanta
