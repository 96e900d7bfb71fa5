#include "app/window/radio_group.h"

#include <QResizeEvent>

namespace orvanta {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        buttons_->addButton(b, i);
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on) emit clicked();
        });
    }
}

void RadioGroup::setItemIndex(int index) {
    if (index >= 0 && index < count()) {
        button(index)->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its last button.
    buttons_->setExclusive(false);
    if (QAbstractButton* b = buttons_->checkedButton()) b->setChecked(false);
    buttons_->setExclusive(true);
}

QRadioButton* RadioGroup::button(int index) const {
    return static_cast<QRadioButton*>(buttons_->button(index));
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    arrangeItems();
}

// The items share the height below the caption evenly.
void RadioGroup::arrangeItems() {
    const int top = fontMetrics().height() + 4;
    const int margin = fontMetrics().averageCharWidth();
    const int n = count();
    if (n == 0) return;
    const double step = (height() - top - 4) / static_cast<double>(n);
    for (int i = 0; i < n; ++i)
        // To the frame on the right, so that the longest item is never cut.
        button(i)->setGeometry(margin, top + static_cast<int>(i * step), width() - margin - 2,
                               static_cast<int>(step));
}

}  // namespace orvanta
