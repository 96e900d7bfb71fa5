#include "app/window/scheme_view.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include "app/i18n/language.h"
#include "app/window/picture_folders.h"
#include "balance/options.h"
#include "case/option_choices.h"
#include "tools/draw_schemes/draw_scheme.h"

namespace orvanta {

QImage LoadJpeg(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureLoadError(
            QStringLiteral("Cannot open file \"%1\". %2")
                .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()),
                     file.errorString()));
    QImageReader reader(&file, "jpeg");
    reader.setAutoDetectImageFormat(false);  // a PNG named .jpg is not a JPEG
    QImage image = reader.read();
    if (image.isNull()) throw PictureLoadError(reader.errorString());
    return image;
}

QImage DrawnScheme(char EvaporatorKind, std::int32_t SectionSet,
                   std::int32_t SuperheaterPlacement) {
    if (SectionSet == kSetWithReheater) return {};
    const std::optional<schemes::Scheme> scheme =
        schemes::SchemeOf(EvaporatorKind, SectionSet, 0, SuperheaterPlacement);
    return scheme ? schemes::DrawScheme(*scheme) : QImage();
}

QImage DrawnPlacement(std::int32_t ReheaterPlacement) {
    const std::optional<schemes::Scheme> scheme =
        schemes::SchemeOf(kOnceThrough, kSetWithReheater, ReheaterPlacement, kSuperheaterSeries);
    return scheme ? schemes::DrawScheme(*scheme) : QImage();
}

bool ShowsPlacementFiles() {
    return CurrentLanguage() == Language::Specified;
}

QImage CaseSchemePicture(const SgCase& sg) {
    if (sg.SectionSet != kSetWithReheater)
        return DrawnScheme(sg.EvaporatorKind, sg.SectionSet, sg.SuperheaterPlacement);
    if (!ShowsPlacementFiles()) return DrawnPlacement(sg.ReheaterPlacement);
    for (const ReheaterChoice& c : kReheaterChoices) {
        if (c.placement != sg.ReheaterPlacement) continue;
        try {
            return LoadJpeg(FindPicture(c.picture));
        } catch (const PictureLoadError&) {
            return {};
        }
    }
    return {};
}

SchemeView::SchemeView(double designScale, QWidget* parent)
    : QWidget(parent), scale_(designScale) {}

void SchemeView::setImage(const QImage& image) {
    image_ = image;
    update();
}

void SchemeView::setPlacementPicture(const QImage& image) {
    placement_ = image;
    if (reheater_ && ShowsPlacementFiles()) setImage(placement_);
}

void SchemeView::showScheme(char EvaporatorKind, std::int32_t SectionSet,
                            std::int32_t ReheaterPlacement, std::int32_t SuperheaterPlacement) {
    reheater_ = SectionSet == kSetWithReheater;
    if (reheater_ && ShowsPlacementFiles()) {
        setImage(placement_);
        return;
    }
    const QImage drawn = reheater_ ? DrawnPlacement(ReheaterPlacement)
                                   : DrawnScheme(EvaporatorKind, SectionSet, SuperheaterPlacement);
    if (!drawn.isNull()) setImage(drawn);
}

void SchemeView::setZoom(double zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    update();
}

void SchemeView::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double scale = scale_ * zoom_;
    p.drawImage(QRectF(0, 0, image_.width() * scale, image_.height() * scale), image_);
}

}  // namespace orvanta
