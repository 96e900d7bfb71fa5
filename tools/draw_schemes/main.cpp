// Draws the six scheme pictures of the reheater placements into a folder
// (the project keeps them in FILE/): draw_schemes <folder>.
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

#include "tools/draw_schemes/draw_scheme.h"
#include "tools/draw_schemes/schemes.h"

int main(int argc, char** argv) {
    // Drawing needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: draw_schemes <folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        err << "draw_schemes: cannot create " << folder.path() << "\n";
        return 1;
    }
    for (const auto& scheme : orvanta::schemes::PlacementSchemes()) {
        QImageWriter writer(folder.filePath(QString::fromUtf8(scheme.picture)), "jpeg");
        writer.setQuality(95);  // line drawings with text: keep the edges clean
        if (!writer.write(orvanta::schemes::DrawScheme(scheme))) {
            err << "draw_schemes: " << writer.fileName() << ": " << writer.errorString() << "\n";
            return 1;
        }
    }
    return 0;
}
