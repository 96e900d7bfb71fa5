/*
 * Switches the interface between the captions as written and English by installing or removing one
 * compiled-in translator, and keeps the choice in current. The other functions read current. With
 * the specified language they return their rows and texts as given. With English they look
 * captions up in the schema, window, scheme and message contexts. UseLanguage has to run before
 * they give English; the translator is loaded once, on first use.
 */
#include "app/i18n/language.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <utility>

#include "case/case_rows.h"
#include "case/case_schema.h"
#include "common/errors.h"

namespace orvanta {
namespace {

constexpr const char* kEnglishFile = ":/i18n/orvanta_en.qm";  // compiled in, see app/CMakeLists.txt

// It starts as Specified with no translator installed, so a first call for Specified does nothing.
Language current = Language::Specified;

QTranslator& English() {
    // A function-local static lives as long as the application, as an installed translator must.
    static QTranslator translator;
    return translator;
}

}  // namespace

void UseLanguage(Language language) {
    if (language == current) return;
    QTranslator& english = English();
    if (language == Language::English) {
        // It loads only while empty, so switching back and forth reads the file once; a failed
        // load throws and leaves current unchanged.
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
    // Any key but English's reads as Specified.
    return key == LanguageKey(Language::English) ? Language::English : Language::Specified;
}

QString SchemaText(const char* caption) {
    return QCoreApplication::translate(kSchemaContext, caption);
}

QString PlacementText(const char* caption) {
    return QCoreApplication::translate(kSchemeContext, caption);
}

namespace {

// A text of the window's in whichever context gives it, in the current language.
std::string ShownText(const std::string& text) {
    for (const char* context : {kSchemaContext, kWindowContext, kSchemeContext}) {
        const QString shown = QCoreApplication::translate(context, text.c_str());
        // translate returns the source text where a context has no entry, so the first result that
        // differs wins; a text no context knows is kept.
        if (shown != QString::fromStdString(text)) return shown.toStdString();
    }
    return text;
}

std::string PlainSchemaCaption(const char* caption) {
    return PlainCaption(SchemaText(caption).toUtf8().constData());
}

}  // namespace

std::vector<CaseRow> RowsInLanguage(std::vector<CaseRow> rows) {
    if (current == Language::Specified) return rows;
    for (CaseRow& row : rows) {
        // Options translate caption and words through any context; inputs and results take their
        // schema caption, made plain; other rows keep their caption.
        if (row.kind == CaseRow::Option) {
            row.caption = ShownText(row.caption);
            row.words = ShownText(row.words);
        } else if (const InputField* input = FindInputField(row.name)) {
            row.caption = PlainSchemaCaption(input->caption);
        } else if (const ResultField* result = FindResultField(row.name);
                   result && result->caption) {
            row.caption = PlainSchemaCaption(result->caption);
        }
    }
    return rows;
}

QString WithShownCaptions(const QString& text) {
    if (current == Language::Specified) return text;
    QString shown = text;
    // The whole captions first, then their symbols, the longest first, so
    // that "Tп" stays out of "Tпв" and "Tпп.вх".
    std::vector<std::pair<QString, QString>> symbols;
    for (const InputField& f : kInputFields) {
        const QString caption = QString::fromUtf8(f.caption), english = SchemaText(f.caption);
        // A caption the translation leaves alone adds no symbol, so no part of it is replaced.
        if (caption == english) continue;
        shown.replace(caption, english);
        const auto symbol = [](const QString& c) {
            // The symbol runs up to the first comma or space; with neither, indexOf gives -1 and
            // left returns the whole caption.
            return c.left(c.indexOf(QRegularExpression("[, ]")));
        };
        symbols.emplace_back(symbol(caption), symbol(english));
    }
    std::sort(symbols.begin(), symbols.end(),
              [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    for (const auto& [symbol, english] : symbols) shown.replace(symbol, english);
    return shown;
}

QString EnglishLine(const QString& message) {
    if (current != Language::English) return {};
    // Longest first; a message is a line or two, so this stays short.
    for (qsizetype n = message.size(); n > 0; --n) {
        const QByteArray head = message.left(n).toUtf8();
        const QString english = QCoreApplication::translate(kMessageContext, head.constData());
        if (english != message.left(n)) return english + message.mid(n);
    }
    // "D, кг/с: 'abc' is not a valid floating point value"
    for (const InputField& f : kInputFields) {
        const QString caption = QString::fromStdString(PlainCaption(f.caption)) + u':';
        if (!message.startsWith(caption)) continue;
        return QString::fromStdString(PlainSchemaCaption(f.caption)) + u':' +
               message.mid(caption.size());
    }
    // This is empty both outside English and when nothing matched.
    return {};
}

}  // namespace orvanta
