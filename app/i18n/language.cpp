#include "app/i18n/language.h"

#include <QCoreApplication>
#include <QTranslator>

#include "common/errors.h"

namespace orvanta {
namespace {

constexpr const char* kEnglishFile = ":/i18n/orvanta_en.qm";  // compiled in, see app/CMakeLists.txt

Language current = Language::Specified;

QTranslator& English() {
    static QTranslator translator;
    return translator;
}

}  // namespace

void UseLanguage(Language language) {
    if (language == current) return;
    QTranslator& english = English();
    if (language == Language::English) {
        if (english.isEmpty() && !english.load(QString::fromUtf8(kEnglishFile)))
            throw Error(std::string("the English translation ") + kEnglishFile +
                        " is missing from the program");
        QCoreApplication::installTranslator(&english);
    } else {
        QCoreApplication::removeTranslator(&english);
    }
    current = language;
}

Language CurrentLanguage() {
    return current;
}

QString LanguageKey(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("specified");
}

Language LanguageOfKey(const QString& key) {
    return key == LanguageKey(Language::English) ? Language::English : Language::Specified;
}

QString SchemaText(const char* caption) {
    return QCoreApplication::translate(kSchemaContext, caption);
}

QString PlacementText(const char* caption) {
    return QCoreApplication::translate(kSchemeContext, caption);
}

QString WithEnglishLine(const QString& message) {
    if (current != Language::English) return message;
    // Longest first; a message is a line or two, so this stays short.
    for (qsizetype n = message.size(); n > 0; --n) {
        const QByteArray head = message.left(n).toUtf8();
        const QString english = QCoreApplication::translate(kMessageContext, head.constData());
        if (english != message.left(n)) return message + u'\n' + english + message.mid(n);
    }
    return message;
}

}  // namespace orvanta
