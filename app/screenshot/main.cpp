// Saves a picture of the main window after "Calk" with the initial inputs,
// drawn offscreen: screenshot <file.png>, run where FILE/ is.
#include <QApplication>
#include <QPushButton>
#include <QTextStream>

#include "app/U_LR1.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvanta");
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: screenshot <file.png>\n";
        return 2;
    }
    QStringList errors;
    orvanta::Tfm_LR1 window([&errors](const QString& text) { errors << text; });
    window.show();
    window.findChild<QPushButton*>("Button2")->click();
    QApplication::processEvents();
    if (!errors.isEmpty()) {
        err << "screenshot: " << errors.join("\nscreenshot: ") << "\n";
        return 1;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    if (!window.grab().save(file, "png")) {
        err << "screenshot: cannot write " << file << "\n";
        return 1;
    }
    return 0;
}
