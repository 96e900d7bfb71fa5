// One scheme picture, 536 × 750, as the window shows it beside the results;
// its texts through the translator (scheme_labels.h).
#pragma once

#include <QImage>

#include "tools/draw_schemes/schemes.h"

namespace orvanta::schemes {

inline constexpr int kPictureWidth = 536;
inline constexpr int kPictureHeight = 750;

QImage DrawScheme(const Scheme& scheme);

}  // namespace orvanta::schemes
