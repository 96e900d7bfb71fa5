// The units a designer reads and types values in. A case always holds its own
// units (kg/s, MPa, °C, kW, kJ/kg, m², m, W/m²); a front end converts a value
// only to show it or to read what was typed, so the case's bits never depend
// on the unit chosen. One table holds every unit with its exact definition.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

// What a number measures, as far as its unit goes. A temperature difference
// follows the temperature's unit without its offset.
enum class Quantity {
    MassFlow,
    Pressure,
    Temperature,
    TemperatureDifference,
    HeatLoad,
    SpecificEnthalpy,
    Area,
    Length,
    HeatFlux,
};
inline constexpr int kQuantityCount = 9;

// One unit: a value v in it is v·num/den + offset in the case's unit
// (°C = K − 273.15). The factors are the definitions' own numbers
// (1 t/h = 1/3.6 kg/s, 1 kgf/cm² = 0.0980665 MPa), so that no rounded
// reciprocal enters.
struct Unit {
    const char* name;   // as printed: "t/h", "kgf/cm²", "°C"
    const char* ascii;  // as typed on a command line: "t/h", "kgf/cm2", "C"
    double num;
    double den;
    double offset;
};

// A quantity's units, the case's own first.
struct QuantityUnits {
    Quantity quantity;
    const char* key;  // the name --unit takes: "flow", "pressure", …
    int count;
    std::array<Unit, 3> units;
};
extern const std::array<QuantityUnits, kQuantityCount> kQuantityUnits;

const QuantityUnits& UnitsOf(Quantity q);

// The unit chosen for every quantity, as an index into its QuantityUnits.
struct UnitChoice {
    std::array<int, kQuantityCount> index{};  // all 0: the case's own units
    const Unit& of(Quantity q) const;
    void set(Quantity q, int unitIndex);
    bool operator==(const UnitChoice&) const = default;
};

// The two presets: the case's own units, and t/h, bar, °C and MW.
UnitChoice SpecifiedUnits();
UnitChoice EngineeringUnits();

// A case value in the chosen unit, and a typed value back in the case's unit.
double ToUnit(double caseValue, const Unit& unit);
double FromUnit(double shown, const Unit& unit);

// The quantity that `key` names ("flow") and the index of its unit that
// `name` names (either spelling); none for an unknown one.
std::optional<Quantity> QuantityNamed(std::string_view key);
std::optional<int> UnitNamed(Quantity q, std::string_view name);

// Reads one "KEY=UNIT" (--unit flow=t/h) into the choice; an unknown key or
// unit throws InputConversionError naming it and what is known.
void ApplyUnitSetting(UnitChoice& choice, std::string_view setting);

// "specified" or "engineering"; none for another name.
std::optional<UnitChoice> UnitPreset(std::string_view name);

}  // namespace orvanta
