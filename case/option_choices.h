// The items of the window's option groups and what each one selects.
// Knows no toolkit.
#pragma once

#include <array>
#include <cstdint>

#include "balance/options.h"

namespace orvanta {

struct CoolantChoice {
    const char* caption;
    char code;  // CoolantCode
};

// RG_TN, in item order; only water takes its properties from the coolant pressure.
inline constexpr std::array<CoolantChoice, 8> kCoolantChoices = {{
    {"water", 'W'},
    {"natrium (Na)", 'N'},
    {"kalium (K)", 'K'},
    {"plumbum (Pb)", 'P'},
    {"helium (He)", 'H'},
    {"СО2", 'C'},  // Cyrillic С and О
    {"44,5% Pb + 55,5% Bi", 'B'},
    {"44% Na + 56% K", 'S'},
}};
inline constexpr int kWaterItem = 0;

struct ReheaterChoice {
    const char* caption;  // ПП reheater, ПЕ superheater, И evaporator, Э economizer; II parallel
    std::int32_t placement;  // ReheaterPlacement
    const char* picture;     // in FILE/
};

// RG_WklPP, in item order.
inline constexpr std::array<ReheaterChoice, 6> kReheaterChoices = {{
    {"(ПП  II  ПЕ) -> И -> Э", kReheaterBesideSuperheater, "ppIIpe.jpg"},
    {"ПЕ -> (ПП  II  И) -> Э", kReheaterBesideEvaporator, "ppIIi.jpg"},
    {"ПЕ -> И -> (ПП  II  Э)", kReheaterBesideEconomizer, "ppIIe.jpg"},
    {"ПЕ -> (ПП  II  Э+И)", kReheaterBesideEvaporatorEconomizer, "ppIIei.jpg"},
    {"ПП -> ПЕ -> И -> Э", kReheaterFirst, "pp-pe-i.jpg"},
    {"ПЕ -> ПП -> И -> Э", kReheaterAfterSuperheater, "pe-pp-i.jpg"},
}};

struct SuperheaterChoice {
    const char* caption;
    std::int32_t placement;  // SuperheaterPlacement
};

// RG_WklPE, in item order: series, or in parallel with evaporator and economizer.
inline constexpr std::array<SuperheaterChoice, 2> kSuperheaterChoices = {{
    {"ПЕ -> И -> Э", kSuperheaterSeries},
    {"ПЕ II ( И + Э)", kSuperheaterParallel},
}};

}  // namespace orvanta
