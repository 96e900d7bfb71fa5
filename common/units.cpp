#include "common/units.h"

#include "common/errors.h"

namespace orvanta {

// Every factor is exact by definition: 1 t = 1000 kg, 1 h = 3600 s; 1 bar =
// 0.1 MPa; 1 kgf/cm² = 9.80665 N / 1 cm² = 0.0980665 MPa (the standard
// gravity, CGPM 1901); K = °C + 273.15.
const std::array<QuantityUnits, kQuantityCount> kQuantityUnits = {{
    {Quantity::MassFlow, "flow", 2, {{{"kg/s", "kg/s", 1, 1, 0}, {"t/h", "t/h", 1, 3.6, 0}}}},
    {Quantity::Pressure,
     "pressure",
     3,
     {{{"MPa", "MPa", 1, 1, 0},
       {"bar", "bar", 1, 10, 0},
       {"kgf/cm²", "kgf/cm2", 0.0980665, 1, 0}}}},
    {Quantity::Temperature, "temperature", 2, {{{"°C", "C", 1, 1, 0}, {"K", "K", 1, 1, -273.15}}}},
    {Quantity::TemperatureDifference,
     "temperature",
     2,
     {{{"°C", "C", 1, 1, 0}, {"K", "K", 1, 1, 0}}}},
    {Quantity::HeatLoad, "load", 2, {{{"kW", "kW", 1, 1, 0}, {"MW", "MW", 1000, 1, 0}}}},
    {Quantity::SpecificEnthalpy, "enthalpy", 1, {{{"kJ/kg", "kJ/kg", 1, 1, 0}}}},
    {Quantity::Area, "area", 1, {{{"m²", "m2", 1, 1, 0}}}},
    {Quantity::Length, "length", 2, {{{"m", "m", 1, 1, 0}, {"mm", "mm", 1, 1000, 0}}}},
    {Quantity::HeatFlux, "flux", 2, {{{"W/m²", "W/m2", 1, 1, 0}, {"kW/m²", "kW/m2", 1000, 1, 0}}}},
}};

const QuantityUnits& UnitsOf(Quantity q) {
    return kQuantityUnits[static_cast<std::size_t>(q)];
}

const Unit& UnitChoice::of(Quantity q) const {
    return UnitsOf(q).units[static_cast<std::size_t>(index[static_cast<std::size_t>(q)])];
}

void UnitChoice::set(Quantity q, int unitIndex) {
    index[static_cast<std::size_t>(q)] = unitIndex;
    // The temperature's choice is the difference's too: one setting, one unit.
    if (q == Quantity::Temperature)
        index[static_cast<std::size_t>(Quantity::TemperatureDifference)] = unitIndex;
}

UnitChoice SpecifiedUnits() {
    return {};
}

UnitChoice EngineeringUnits() {
    UnitChoice c;
    c.set(Quantity::MassFlow, 1);
    c.set(Quantity::Pressure, 1);
    c.set(Quantity::HeatLoad, 1);
    return c;
}

double ToUnit(double caseValue, const Unit& unit) {
    return (caseValue - unit.offset) * unit.den / unit.num;
}

double FromUnit(double shown, const Unit& unit) {
    return shown * unit.num / unit.den + unit.offset;
}

std::optional<Quantity> QuantityNamed(std::string_view key) {
    for (const QuantityUnits& u : kQuantityUnits)
        if (key == u.key) return u.quantity;
    return std::nullopt;
}

std::optional<int> UnitNamed(Quantity q, std::string_view name) {
    const QuantityUnits& u = UnitsOf(q);
    for (int i = 0; i < u.count; ++i) {
        const Unit& unit = u.units[static_cast<std::size_t>(i)];
        if (name == unit.name || name == unit.ascii) return i;
    }
    return std::nullopt;
}

namespace {

std::string KnownKeys() {
    std::string keys;
    for (const QuantityUnits& u : kQuantityUnits) {
        if (u.quantity == Quantity::TemperatureDifference) continue;  // set with the temperature
        keys += (keys.empty() ? "" : ", ") + std::string(u.key);
    }
    return keys;
}

std::string KnownUnits(Quantity q) {
    std::string names;
    const QuantityUnits& u = UnitsOf(q);
    for (int i = 0; i < u.count; ++i)
        names += (i == 0 ? "" : ", ") + std::string(u.units[static_cast<std::size_t>(i)].ascii);
    return names;
}

}  // namespace

void ApplyUnitSetting(UnitChoice& choice, std::string_view setting) {
    const std::size_t eq = setting.find('=');
    if (eq == std::string_view::npos)
        throw InputConversionError("unit setting '" + std::string(setting) +
                                   "' is not KEY=UNIT (KEY one of " + KnownKeys() + ")");
    const std::string_view key = setting.substr(0, eq);
    const std::string_view name = setting.substr(eq + 1);
    const std::optional<Quantity> q = QuantityNamed(key);
    if (!q)
        throw InputConversionError("unknown unit key '" + std::string(key) + "' (one of " +
                                   KnownKeys() + ")");
    const std::optional<int> index = UnitNamed(*q, name);
    if (!index)
        throw InputConversionError("unknown unit '" + std::string(name) + "' for " +
                                   std::string(key) + " (one of " + KnownUnits(*q) + ")");
    choice.set(*q, *index);
}

std::optional<UnitChoice> UnitPreset(std::string_view name) {
    if (name == "specified") return SpecifiedUnits();
    if (name == "engineering") return EngineeringUnits();
    return std::nullopt;
}

}  // namespace orvanta
