// The texts that name a region of state (as REG_PT and REG_PH write them).
#pragma once

namespace orvanta::region_names {

inline constexpr const char* kLiquid = " ЖИДКОСТЬ (область 1)";
inline constexpr const char* kSteam = " ПЕРЕГРЕТЫЙ ПАР (область 2)";
inline constexpr const char* kSteam2a = " ПЕРЕГРЕТЫЙ ПАР (подобласть 2a)";
inline constexpr const char* kSteam2b = " ПЕРЕГРЕТЫЙ ПАР (подобласть 2b)";
inline constexpr const char* kSteam2c = " ПЕРЕГРЕТЫЙ ПАР (подобласть 2\u0441)";  // Cyrillic с
inline constexpr const char* kNearCritical = " ОКОЛОКРИТИЧЕСКАЯ (область 3)";
inline constexpr const char* kSaturation = "  ЛИНИЯ НАСЫЩЕНИЯ (область 4)";
inline constexpr const char* kHighTemperature = "  ВЫСОКИЕ ТЕМПЕРАТУРЫ (область 5)";
inline constexpr const char* kWetSteam = "  ОБЛАСТЬ ВЛАЖНОГО ПАРА";
inline constexpr const char* kOutOfRange = "  ОБЛАСТЬ НЕДОПУСТИМЫХ ЗНАЧЕНИЙ ПАРАМЕТРОВ";

// Stands for the name where a caller wants the code alone: takes the texts and
// keeps none.
struct NoName {
    NoName& operator=(const char*) { return *this; }
};

}  // namespace orvanta::region_names
