// Tools ▸ Study… and Goal seek…: the dialogs on the case as the fields show it.
#include "app/tools/goal_seek_dialog.h"
#include "app/tools/study_dialog.h"
#include "app/window/U_LR1.h"
#include "common/number_text.h"

namespace orvanta {

void Tfm_LR1::openStudy() {
    guarded([&] {
        auto* dialog = new StudyDialog(shownCase(), this);
        dialog->setDigits(digits_);
        // The next study starts as this one was left.
        dialog->applySettings(study_);
        connect(dialog, &QDialog::finished, this, [this, dialog] { study_ = dialog->settings(); });
        dialog->setAttribute(Qt::WA_DeleteOnClose);  // closing it cancels its study
        dialog->show();
    });
}

void Tfm_LR1::openGoalSeek() {
    guarded([&] {
        // Each Solve reads the fields as they are then.
        auto* dialog = new GoalSeekDialog([this] { return shownCase(); }, this);
        dialog->setDigits(digits_);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // The shortest text that reads back to the value, shown from its start.
        connect(dialog, &GoalSeekDialog::useValue, this, [this](CaseInput field, double value) {
            input(field)->setText(
                QString::fromStdString(ShortestText(value, decimalSeparator().toStdString())));
            input(field)->edit()->setCursorPosition(0);
        });
        dialog->show();
    });
}

}  // namespace orvanta
