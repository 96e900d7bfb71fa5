// The main window's own captions, in the program's language; English and any
// other language are their translations in context "Window" (app/i18n).
// The captions of the fields and option items are the case schema's.
#pragma once

#include <QtGlobal>

namespace orvanta::captions {

inline constexpr const char* kTitle =
    QT_TRANSLATE_NOOP("Window", "Моделирующая программа  \"Orvanta\"");
inline constexpr const char* kInputs = QT_TRANSLATE_NOOP("Window", "Исходные данные");
inline constexpr const char* kResults = QT_TRANSLATE_NOOP("Window", "Результаты расчета");
inline constexpr const char* kCoolant = QT_TRANSLATE_NOOP("Window", "Coolant");
inline constexpr const char* kSectionSet = QT_TRANSLATE_NOOP("Window", "Scheme of a SG");
inline constexpr const char* kReheaterPlacement = QT_TRANSLATE_NOOP("Window", "Включение ПП ");
inline constexpr const char* kSuperheaterPlacement =
    QT_TRANSLATE_NOOP("Window", "Включение ПЕ в ПГ с ЕЦ");
inline constexpr const char* kEvaporatorKind = QT_TRANSLATE_NOOP("Window", "Тип испарителя");
inline constexpr const char* kNaturalCirculation = QT_TRANSLATE_NOOP("Window", "ЕЦ");
inline constexpr const char* kOnceThrough = QT_TRANSLATE_NOOP("Window", "прямоточный");

}  // namespace orvanta::captions
