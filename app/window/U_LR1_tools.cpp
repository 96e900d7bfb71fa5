// Tools ▸ Study… and Goal seek…: the dialogs on the case as the fields show
// it; Tube geometry…: the tubes of the case.
#include "app/tools/geometry_dialog.h"
#include "app/tools/goal_seek_dialog.h"
#include "app/tools/study_dialog.h"
#include "app/window/U_LR1.h"
#include "common/number_text.h"

namespace orvanta {
namespace {

bool SameGeometry(const Geometry& a, const Geometry& b) {
    for (int s = 0; s < kSectionKindCount; ++s)
        for (const GeometryKey& k : kGeometryKeys)
            if (a.sections[s].*k.member != b.sections[s].*k.member) return false;
    return true;
}

}  // namespace

void Tfm_LR1::openStudy() {
    guarded([&] {
        auto* dialog = new StudyDialog(shownCase(), this);
        dialog->setTubeGeometry(geometry_);
        dialog->setDigits(digits_);
        // The next study starts as this one was left.
        dialog->applySettings(study_);
        connect(dialog, &QDialog::finished, this, [this, dialog] { study_ = dialog->settings(); });
        // Other options, other inputs and results; while a field does not
        // read, the options with the inputs last read.
        connect(this, &Tfm_LR1::optionsChanged, dialog, [this, dialog] {
            try {
                dialog->setCase(shownCase());
            } catch (const Error&) {
                dialog->setCase(sg_);
            }
        });
        dialog->setAttribute(Qt::WA_DeleteOnClose);  // closing it cancels its study
        dialog->show();
    });
}

void Tfm_LR1::openGoalSeek() {
    guarded([&] {
        // Each Solve reads the fields as they are then.
        auto* dialog = new GoalSeekDialog([this] { return shownCase(); }, this);
        dialog->setGeometrySource([this] { return geometry_; });
        dialog->setDigits(digits_);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(this, &Tfm_LR1::optionsChanged, dialog, &GoalSeekDialog::offerAgain);
        // The shortest text that reads back to the value, shown from its start.
        connect(dialog, &GoalSeekDialog::useValue, this, [this](CaseInput field, double value) {
            input(field)->setText(
                QString::fromStdString(ShortestText(value, decimalSeparator().toStdString())));
            input(field)->edit()->setCursorPosition(0);
        });
        connect(dialog, &GoalSeekDialog::useGeometryValue, this,
                [this](const QString& key, double value) {
                    const std::optional<GeometryKeyRef> ref = FindGeometryKey(key.toStdString());
                    if (!ref) return;
                    Geometry geometry = geometry_.value_or(DefaultGeometry());
                    geometry[ref->section].*ref->key->member = value;
                    setGeometry(geometry);
                });
        dialog->show();
    });
}

void Tfm_LR1::openGeometry() {
    guarded([&] {
        auto* dialog =
            new GeometryDialog(geometry_.value_or(DefaultGeometry()), decimalSeparator(), this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QDialog::accepted, this,
                [this, dialog] { setGeometry(dialog->geometry()); });
        dialog->show();
    });
}

void Tfm_LR1::setGeometry(const Geometry& geometry) {
    // A case without one is sized with the defaults: those change nothing.
    if (SameGeometry(geometry_.value_or(DefaultGeometry()), geometry)) return;
    geometry_ = geometry;
    surfaces_->sizeNextWith(true);
    caseEdited();
}

}  // namespace orvanta
