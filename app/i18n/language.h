// The window's language: the captions as the program always had them, or
// English from the Qt Linguist file compiled into the program (orvanta_en.ts).
// Every text passes through QCoreApplication::translate with one of these
// contexts; the default language loads no translator, so it reads the
// sources exactly.
#pragma once

#include <QString>
#include <vector>

#include "case/case_rows.h"

namespace orvanta {

enum class Language { Specified, English };

// The translation contexts: the case schema's captions and the coolants'
// items; the main window's own captions; the fields' tooltips; the messages
// the program gives in Russian; the scheme pictures' labels
// (tools/draw_schemes/scheme_labels.h) with the placement items, which are
// the pictures' captions.
inline constexpr const char* kSchemaContext = "Schema";
inline constexpr const char* kWindowContext = "Window";
inline constexpr const char* kTipContext = "Tip";
inline constexpr const char* kMessageContext = "Message";
inline constexpr const char* kSchemeContext = "Scheme";

// Installs the language's translator on the application, or removes it for
// the default; Qt then sends every widget a LanguageChange. Throws
// orvanta::Error when the compiled translation cannot be loaded.
void UseLanguage(Language language);
Language CurrentLanguage();

// The key the settings keep, and back; an unknown key reads as the default.
QString LanguageKey(Language language);
Language LanguageOfKey(const QString& key);

// A caption of the case schema (case/case_schema.h), or a coolant's item
// (case/option_choices.h), in the current language.
QString SchemaText(const char* caption);
// A reheater or superheater placement's item in the current language: the
// caption its scheme picture carries.
QString PlacementText(const char* caption);

// The case's rows (case/case_rows.h) as the window captions them, in the
// current language: each caption, and an option's value in words.
std::vector<CaseRow> RowsInLanguage(std::vector<CaseRow> rows);

// A text that names inputs as the default language captions them ("Pп, МПа =
// 14; Ts(Pпп) = …", a stop's hint), with the current language's captions.
QString WithShownCaptions(const QString& text);

// The English line to show under a message the program gives in Russian,
// while English is on; empty for any other message or language. The Russian
// part is the longest beginning of the message that has a translation, or an
// input's caption before a colon, so that the numbers and the reason after
// it stay as they are.
QString EnglishLine(const QString& message);

}  // namespace orvanta
