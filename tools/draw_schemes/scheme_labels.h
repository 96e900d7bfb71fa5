// Every text the scheme pictures draw, in one place for translation
// (context "Scheme"); the drawing passes each through the translator.
#pragma once

#include <QtGlobal>

namespace orvanta::schemes::labels {

// The line above a caption.
inline constexpr const char* kReheaterPlacement = QT_TRANSLATE_NOOP("Scheme", "Включение ПП");
inline constexpr const char* kSuperheaterPlacement =
    QT_TRANSLATE_NOOP("Scheme", "Включение ПЕ в ПГ с ЕЦ");
inline constexpr const char* kOnceThrough = QT_TRANSLATE_NOOP("Scheme", "прямоточный ПГ");
inline constexpr const char* kNaturalCirculation = QT_TRANSLATE_NOOP("Scheme", "ПГ с ЕЦ");
// The captions of the sets without a placement to choose, along the coolant path.
inline constexpr const char* kSetEconomizerEvaporator = QT_TRANSLATE_NOOP("Scheme", "И -> Э");
inline constexpr const char* kSetWithSuperheater = QT_TRANSLATE_NOOP("Scheme", "ПЕ -> И -> Э");

// The sections: the tag in the box and the name under it.
inline constexpr const char* kReheaterTag = QT_TRANSLATE_NOOP("Scheme", "ПП");
inline constexpr const char* kReheaterName = QT_TRANSLATE_NOOP("Scheme", "промперегреватель");
inline constexpr const char* kSuperheaterTag = QT_TRANSLATE_NOOP("Scheme", "ПЕ");
inline constexpr const char* kSuperheaterName = QT_TRANSLATE_NOOP("Scheme", "пароперегреватель");
inline constexpr const char* kEvaporatorTag = QT_TRANSLATE_NOOP("Scheme", "И");
inline constexpr const char* kEvaporatorName = QT_TRANSLATE_NOOP("Scheme", "испаритель");
inline constexpr const char* kEconomizerTag = QT_TRANSLATE_NOOP("Scheme", "Э");
inline constexpr const char* kEconomizerName = QT_TRANSLATE_NOOP("Scheme", "экономайзер");
inline constexpr const char* kDrumTag = QT_TRANSLATE_NOOP("Scheme", "Б");

// The coolant: its ends, and its flow where it divides.
inline constexpr const char* kCoolantIn = QT_TRANSLATE_NOOP("Scheme", "T'1");
inline constexpr const char* kCoolantOut = QT_TRANSLATE_NOOP("Scheme", "T''1");
inline constexpr const char* kReheaterFlow = QT_TRANSLATE_NOOP("Scheme", "Gss");
inline constexpr const char* kBesideReheaterFlow = QT_TRANSLATE_NOOP("Scheme", "G - Gss");
inline constexpr const char* kSuperheaterFlow = QT_TRANSLATE_NOOP("Scheme", "Gps");
inline constexpr const char* kBesideSuperheaterFlow = QT_TRANSLATE_NOOP("Scheme", "G - Gps");

// The water and steam connections: a symbol, and a name under some.
inline constexpr const char* kReheatIn = QT_TRANSLATE_NOOP("Scheme", "Tпп.вх");
inline constexpr const char* kReheatOut = QT_TRANSLATE_NOOP("Scheme", "Tпп.вых");
inline constexpr const char* kFeedwater = QT_TRANSLATE_NOOP("Scheme", "Tпв");
inline constexpr const char* kFeedwaterName = QT_TRANSLATE_NOOP("Scheme", "пит. вода");
inline constexpr const char* kLiveSteam = QT_TRANSLATE_NOOP("Scheme", "Tп");
inline constexpr const char* kLiveSteamName = QT_TRANSLATE_NOOP("Scheme", "острый пар");
inline constexpr const char* kSaturatedSteam = QT_TRANSLATE_NOOP("Scheme", "Ts");
inline constexpr const char* kSaturatedSteamName = QT_TRANSLATE_NOOP("Scheme", "насыщ. пар");
inline constexpr const char* kToSuperheater = QT_TRANSLATE_NOOP("Scheme", "в ПЕ");
inline constexpr const char* kFromEvaporator = QT_TRANSLATE_NOOP("Scheme", "из И");

// The legend.
inline constexpr const char* kCoolant = QT_TRANSLATE_NOOP("Scheme", "теплоноситель");
inline constexpr const char* kWaterSteam = QT_TRANSLATE_NOOP("Scheme", "вода, пар");
inline constexpr const char* kReheatSteam = QT_TRANSLATE_NOOP("Scheme", "пар промперегрева");
inline constexpr const char* kDrum = QT_TRANSLATE_NOOP("Scheme", "барабан");

}  // namespace orvanta::schemes::labels
