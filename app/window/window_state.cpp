#include "app/window/window_state.h"

#include <QSettings>

namespace orvanta {
namespace {

constexpr const char* kGroup = "window";

}  // namespace

WindowState ReadWindowState() {
    QSettings settings;
    settings.beginGroup(kGroup);
    WindowState state;
    state.size = settings.value("size").toSize();
    // A share outside (0, 1), or no number, is no split of the user's.
    const double split = settings.value("split", 0.0).toDouble();
    state.split = split > 0 && split < 1 ? split : 0;
    state.digits = settings.value("digits", kStartDigits).toInt();
    state.study = ReadStudySettings(settings);
    state.language = LanguageOfKey(settings.value("language").toString());
    return state;
}

void WriteWindowState(const WindowState& state) {
    QSettings settings;
    settings.beginGroup(kGroup);
    settings.setValue("size", state.size);
    settings.setValue("split", state.split);
    settings.setValue("digits", state.digits);
    WriteStudySettings(settings, state.study);
    settings.setValue("language", LanguageKey(state.language));
}

}  // namespace orvanta
