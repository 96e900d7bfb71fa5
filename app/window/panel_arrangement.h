// The two arrangements of the panel, in design pixels: wide, as designed,
// with the picture right of the results; tall, with the picture under the
// Calk bar, drawn smaller where the window is short, so that the inputs, the
// options and the results keep their room on a small screen and the panel
// fills the height of a large one.
#pragma once

#include <QRect>
#include <QSize>

namespace orvanta {

enum class PanelArrangement { Wide, Tall };

struct PanelGeometry {
    QSize panel;         // the whole panel
    QRect teal;          // the panel under the columns and the picture
    QRect bar;           // the purple bar of Calk and Close
    QRect calk, close;   // in the bar
    QRect pictureFrame;  // the bevel around the picture
    QRect picture;       // the picture at its zoom
    double pictureZoom;  // of the picture's design size
};

// The result column is wider than designed by this much, so that fifteen
// digits stay in view; the wide arrangement's picture moves right by as much.
inline constexpr int kResultColumnWider = 24;
// The inputs, the options and the results, side by side, with their bevels.
inline constexpr int kColumnsWidth = 927 + kResultColumnWider;
// The picture's design size.
inline constexpr QSize kPictureSize(536, 750);
// The tall arrangement's picture is drawn no smaller than this.
inline constexpr double kTallPictureMinZoom = 0.5;

PanelGeometry WidePanel();
PanelGeometry TallPanel(double pictureZoom);
// The zoom at which the tall arrangement's picture fills this height,
// between kTallPictureMinZoom and 1.
double TallPictureZoom(int designHeight);

// Wide where the wide panel leaves the diagram its preferred width, is whole
// in the height, and the tall one would not show its picture at least at
// kTallPictureMinZoom; tall everywhere else. Both in design pixels: the room of panel and diagram,
// and the diagram's preferred width.
PanelArrangement ChooseArrangement(QSize designRoom, int diagramWidth);

}  // namespace orvanta
