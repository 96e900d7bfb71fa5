// The diagram's colours: the scheme pictures' for the flows, a warning colour
// for a crossing, one for the second axis, and the grey of values that no longer belong to the
// inputs.
#pragma once

#include <QColor>

namespace orvanta {

inline const QColor kCoolantColour(196, 28, 28);
inline const QColor kWaterColour(24, 72, 196);
inline const QColor kReheatColour(0, 128, 64);
inline const QColor kWarningColour(235, 120, 0);
inline const QColor kSecondColour(128, 48, 160);  // the second axis' quantity
inline const QColor kWarningInk(185, 80, 0);      // dark enough for text
inline const QColor kStaleInk(150, 150, 150);

}  // namespace orvanta
