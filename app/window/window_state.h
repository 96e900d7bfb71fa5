// What the window keeps from one run to the next, in the user's settings:
// its size, the split between panel and diagram once the user moved it,
// View ▸ Digits, View ▸ Language and the study dialog's settings. (The folder Open starts in
// is the most recent file's, kept with the recent files.)
#pragma once

#include <QSize>

#include "app/i18n/language.h"
#include "app/tools/study_settings.h"
#include "common/number_text.h"

namespace orvanta {

// View ▸ Digits until the user chooses: six significant digits, as a design
// value is read; the full fifteen on request.
inline constexpr int kStartDigits = 6;

struct WindowState {
    QSize size;        // invalid: the window's own
    double split = 0;  // the panel's share of the width; 0: the window's own split
    int digits = kStartDigits;
    StudySettings study;
    Language language = Language::Specified;
};

// From QSettings(): what was never written reads as the defaults above.
WindowState ReadWindowState();
void WriteWindowState(const WindowState& state);

}  // namespace orvanta
