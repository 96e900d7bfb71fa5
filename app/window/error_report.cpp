#include "app/window/error_report.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <optional>
#include <string>

#include "app/i18n/language.h"

namespace orvanta {

namespace {

QString WithFullStop(const QString& message) {
    if (message.isEmpty()) return message;
    // The last character, not the last UTF-16 unit; a superscript or a
    // fraction is a number but no digit.
    char32_t last = message.back().unicode();
    const qsizetype n = message.size();
    if (n >= 2 && message[n - 1].isLowSurrogate() && message[n - 2].isHighSurrogate())
        last = QChar::surrogateToUcs4(message[n - 2], message[n - 1]);
    if (QChar::isLetter(last) || QChar::isDigit(last)) return message + u'.';
    return message;
}

}  // namespace

QString ErrorBoxText(const QString& message) {
    const QString english = EnglishLine(message);
    return english.isEmpty() ? WithFullStop(message)
                             : WithFullStop(message) + u'\n' + WithFullStop(english);
}

QString CalkStopText(const CaseFailure& failure, const std::optional<std::string>& hint) {
    const QString text = ErrorBoxText(QString::fromStdString(failure.message));
    return hint ? text + u'\n' + WithShownCaptions(QString::fromStdString(*hint)) : text;
}

ErrorReporter MessageBoxReporter(QWidget* parent) {
    return [parent](const QString& text) {
        QMessageBox::critical(parent, QCoreApplication::applicationName(), text);
    };
}

}  // namespace orvanta
