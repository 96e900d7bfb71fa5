// Saves a picture of the main window after "Calk" with the initial inputs,
// of its diagram alone for a case whose economizer lines cross, or of the
// schemes the window draws side by side, drawn offscreen:
// screenshot [--diagram | --schemes | --size WxH] <file.png>, run where FILE/ is.
// --size draws the window at that size instead of the size it asks for; where
// it shows the panel and the diagram by turns, the two side by side.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTextStream>
#include <optional>

#include "app/i18n/language.h"
#include "app/report/report.h"
#include "app/window/U_LR1.h"
#include "app/window/labeled_edit.h"
#include "app/window/radio_group.h"
#include "app/window/scheme_view.h"
#include "balance/options.h"

namespace {

// "E + Ev" and "E + Ev + PS" in either evaporator, the natural circulation's
// superheater in series and in parallel, at half size in a row.
QImage DrawnSchemes() {
    using namespace orvanta;
    const QImage schemes[] = {
        DrawnScheme(kOnceThrough, kSetEconomizerEvaporator, kSuperheaterSeries),
        DrawnScheme(kNaturalCirculation, kSetEconomizerEvaporator, kSuperheaterSeries),
        DrawnScheme(kOnceThrough, kSetWithSuperheater, kSuperheaterSeries),
        DrawnScheme(kNaturalCirculation, kSetWithSuperheater, kSuperheaterSeries),
        DrawnScheme(kNaturalCirculation, kSetWithSuperheater, kSuperheaterParallel)};
    const QSize size = schemes[0].size() / 2;
    QImage row(size.width() * static_cast<int>(std::size(schemes)), size.height(),
               QImage::Format_RGB32);
    row.fill(Qt::white);
    QPainter p(&row);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (std::size_t i = 0; i < std::size(schemes); ++i)
        p.drawImage(QRect(QPoint(static_cast<int>(i) * size.width(), 0), size), schemes[i]);
    return row;
}

constexpr int kCo2Item = 5;

// The window as shown, or each of its turns under the side tabs, left to right.
QImage WindowPicture(orvanta::Tfm_LR1& window) {
    auto* tabs = window.findChild<QTabBar*>("ViewTabs");
    if (tabs == nullptr || !tabs->isVisible()) return window.grab().toImage();
    QList<QImage> turns;
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        turns << window.grab().toImage();
    }
    tabs->setCurrentIndex(0);
    QImage row(turns.front().width() * static_cast<int>(turns.size()), turns.front().height(),
               QImage::Format_RGB32);
    row.fill(Qt::white);
    QPainter p(&row);
    for (qsizetype i = 0; i < turns.size(); ++i)
        p.drawImage(QPoint(static_cast<int>(i) * turns.front().width(), 0), turns[i]);
    return row;
}

// "1024x700" as a size; none for any other text.
std::optional<QSize> WindowSize(const char* text) {
    const QList<QByteArray> parts = QByteArray(text).split('x');
    if (parts.size() != 2) return std::nullopt;
    bool wide = false, high = false;
    const QSize size(parts[0].toInt(&wide), parts[1].toInt(&high));
    if (!wide || !high || size.isEmpty()) return std::nullopt;
    return size;
}

// CO2 through a once-through generator: the coolant leaves the economizer
// cooler than the water inside it.
void EnterCrossingCase(orvanta::Tfm_LR1& window) {
    window.findChild<orvanta::RadioGroup*>("RG_TN")->setItemIndex(kCo2Item);
    window.findChild<QRadioButton*>("RBut_P")->click();
    window.findChild<QRadioButton*>("RB_E_PE")->click();
    const std::pair<const char*, const char*> texts[] = {{"LB_D", "60"},     {"LB_pRT", "19"},
                                                         {"LB_Tpw", "165"},  {"LB_Tpar", "425"},
                                                         {"LB_TtnB", "555"}, {"LB_TtnE", "182"}};
    for (const auto& [name, text] : texts)
        window.findChild<orvanta::LabeledEdit*>(name)->setText(text);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvanta");
    QTextStream err(stderr);
    // --english first: everything in View ▸ Language ▸ English.
    if (argc > 1 && QByteArray(argv[1]) == "--english") {
        orvanta::UseLanguage(orvanta::Language::English);
        --argc;
        ++argv;
    }
    const bool diagram = argc == 3 && QByteArray(argv[1]) == "--diagram";
    const bool schemes = argc == 3 && QByteArray(argv[1]) == "--schemes";
    const std::optional<QSize> size =
        argc == 4 && QByteArray(argv[1]) == "--size" ? WindowSize(argv[2]) : std::nullopt;
    if (argc != 2 && !diagram && !schemes && !size) {
        err << "usage: screenshot [--english] [--diagram | --schemes | --size WxH] <file.png>\n";
        return 2;
    }
    if (schemes) {
        const QString file = QString::fromLocal8Bit(argv[2]);
        if (DrawnSchemes().save(file, "png")) return 0;
        err << "screenshot: cannot write " << file << "\n";
        return 1;
    }
    QStringList errors;
    orvanta::Tfm_LR1 window([&errors](const QString& text) { errors << text; });
    // As on a screen that holds it whole, unless a size is given.
    window.resize(size.value_or(window.sizeHint()));
    window.show();
    if (diagram) EnterCrossingCase(window);
    window.findChild<QPushButton*>("Button2")->click();
    QApplication::processEvents();
    if (!errors.isEmpty()) {
        err << "screenshot: " << errors.join("\nscreenshot: ") << "\n";
        return 1;
    }
    // The diagram at the size the report lays it out at; a window that shows
    // the panel and the diagram by turns, both turns side by side.
    const QImage picture =
        diagram ? window.diagramImage(orvanta::kReportDiagramSize) : WindowPicture(window);
    if (picture.isNull()) {
        err << "screenshot: no diagram to save\n";
        return 1;
    }
    const QString file = QString::fromLocal8Bit(argv[argc - 1]);
    if (!picture.save(file, "png")) {
        err << "screenshot: cannot write " << file << "\n";
        return 1;
    }
    return 0;
}
