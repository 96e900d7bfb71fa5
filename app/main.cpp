// Starts the window toolkit, shows the main window and runs until it closes.
#include <QApplication>
#include <iostream>

#include "app/U_LR1.h"

namespace {

// Without a display Qt aborts with a page about platform plugins; say it in one line.
bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
    if (!HasDisplay()) {
        std::cerr << "orvanta: no display (DISPLAY and WAYLAND_DISPLAY are not set); "
                     "run it under a virtual one: xvfb-run -a "
                  << argv[0] << "\n";
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvanta");  // the title of the error box
    orvanta::Tfm_LR1 fm_LR1;
    fm_LR1.show();
    return app.exec();
}
