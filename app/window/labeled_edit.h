// An edit field with its caption to the left; disabling it disables both.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace orvanta {

class LabeledEdit : public QWidget {
    Q_OBJECT
public:
    LabeledEdit(const QString& caption, QWidget* parent);

    // Puts the edit field at editRect (parent coordinates) and the caption,
    // sized to its text, just left of it.
    void place(const QRect& editRect, int spacing);

    // A new caption, sized to its text, the edit field staying where it is.
    void setCaption(const QString& caption);

    QString text() const { return edit_->text(); }
    void setText(const QString& text) { edit_->setText(text); }
    QLabel* label() const { return label_; }
    QLineEdit* edit() const { return edit_; }

private:
    QLabel* label_;
    QLineEdit* edit_;
};

}  // namespace orvanta
