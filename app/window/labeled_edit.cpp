#include "app/window/labeled_edit.h"

namespace orvanta {

LabeledEdit::LabeledEdit(const QString& caption, QWidget* parent)
    : QWidget(parent), label_(new QLabel(caption, this)), edit_(new QLineEdit(this)) {
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_->setBuddy(edit_);
}

void LabeledEdit::place(const QRect& editRect, int spacing) {
    const int labelWidth = label_->sizeHint().width();
    setGeometry(editRect.left() - spacing - labelWidth, editRect.top(),
                labelWidth + spacing + editRect.width(), editRect.height());
    label_->setGeometry(0, 0, labelWidth, editRect.height());
    edit_->setGeometry(labelWidth + spacing, 0, editRect.width(), editRect.height());
}

void LabeledEdit::setCaption(const QString& caption) {
    if (caption == label_->text()) return;
    const QRect editRect(mapToParent(edit_->pos()), edit_->size());
    const int spacing = edit_->x() - label_->width();
    label_->setText(caption);
    place(editRect, spacing);
}

}  // namespace orvanta
