// The picture of the chosen scheme: a reheater placement's picture file, or
// the scheme drawn. The files carry Russian labels; in English every scheme
// is drawn, with the labels translated.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "case/sg_case.h"
#include "common/errors.h"

namespace orvanta {

// A picture file that cannot be opened or decoded; the message is the one the
// error box shows.
class PictureLoadError : public Error {
public:
    explicit PictureLoadError(const QString& message) : Error(message.toStdString()) {}
};

// Reads a JPEG file. A file that cannot be opened fails with
// "Cannot open file "<full path>". <reason>", one that is not a JPEG image
// with the image reader's message.
QImage LoadJpeg(const QString& path);

// The scheme of the options drawn, for the sets without the reheater; null
// for the reheater's set, whose placements have picture files, and where the
// options have no coolant path.
QImage DrawnScheme(char EvaporatorKind, std::int32_t SectionSet, std::int32_t SuperheaterPlacement);
// A reheater placement's scheme drawn, as its picture file shows it; null for
// a placement that is none of the six.
QImage DrawnPlacement(std::int32_t ReheaterPlacement);
// Whether the reheater's placements show their picture files: in the default
// language, whose labels the files carry.
bool ShowsPlacementFiles();

// The picture of the case's scheme as the window shows it: the placement's
// file from the picture folders (in English, drawn), or the scheme drawn;
// null where the file does not load or the case has no scheme.
QImage CaseSchemePicture(const SgCase& sg);

// Draws its image from the top-left corner at the image's own size in design
// pixels, so that it scales with the rest of the window, or at a zoom of that
// where the window is short; never stretched.
class SchemeView : public QWidget {
    Q_OBJECT
public:
    SchemeView(double designScale, QWidget* parent);

    // What is shown.
    const QImage& image() const { return image_; }
    // A reheater placement's picture, loaded: shown while the reheater's set
    // is chosen.
    void setPlacementPicture(const QImage& image);
    // Draws the image at this fraction of its design size, 1 at the start.
    void setZoom(double zoom);
    // Shows the chosen scheme: for the reheater's set the last placement
    // picture loaded, or the placement drawn where ShowsPlacementFiles() is
    // false; else the scheme drawn. Options with no scheme keep what is shown.
    void showScheme(char EvaporatorKind, std::int32_t SectionSet, std::int32_t ReheaterPlacement,
                    std::int32_t SuperheaterPlacement);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setImage(const QImage& image);

    double scale_;
    double zoom_ = 1;
    QImage image_;
    QImage placement_;
    bool reheater_ = false;  // the reheater's set is shown
};

}  // namespace orvanta
