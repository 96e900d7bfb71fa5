// How the window shows an error raised in one of its handlers.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "case/case_failure.h"

namespace orvanta {

// Receives the text of the error box. Tests inject one that records it.
using ErrorReporter = std::function<void(const QString& text)>;

// The text of the error box: the message, with a full stop added when it ends
// in a letter or a digit; in English a message the program gives in Russian
// has its English line under it, stopped alike.
QString ErrorBoxText(const QString& message);

// The error box when "Calk" stops on the case: the message, and under it the
// hint to the inputs at fault where there is one, named by the window's captions.
QString CalkStopText(const CaseFailure& failure, const std::optional<std::string>& hint);

// The standard error box: critical icon, OK, titled with the application's name.
ErrorReporter MessageBoxReporter(QWidget* parent);

}  // namespace orvanta
