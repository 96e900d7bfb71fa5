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
    state.splitter = settings.value("splitter").toByteArray();
    state.digits = settings.value("digits", kFullDigits).toInt();
    state.study = ReadStudySettings(settings);
    return state;
}

void WriteWindowState(const WindowState& state) {
    QSettings settings;
    settings.beginGroup(kGroup);
    settings.setValue("size", state.size);
    settings.setValue("splitter", state.splitter);
    settings.setValue("digits", state.digits);
    WriteStudySettings(settings, state.study);
}

}  // namespace orvanta
