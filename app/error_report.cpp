/*
 * Formats error messages and shows them in a critical box titled with the application's name.
 */
#include "app/error_report.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace orvanta {

QString ErrorBoxText(const QString& message) {
    // "file missing" becomes "file missing."; a message ending in other punctuation, or empty, is
    // kept.
    if (!message.isEmpty() && message.back().isLetterOrNumber()) return message + u'.';
    return message;
}

ErrorReporter MessageBoxReporter(QWidget* parent) {
    return [parent](const QString& text) {
        QMessageBox::critical(parent, QCoreApplication::applicationName(), text);
    };
}

}  // namespace orvanta
