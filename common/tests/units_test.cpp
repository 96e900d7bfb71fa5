#include "common/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/errors.h"
#include "common/testing/random_draw.h"

namespace orvanta {
namespace {

struct Known {
    Quantity quantity;
    const char* unit;
    double caseValue;  // in the case's unit
    double shown;      // the same, worked by hand from the unit's definition
};

// 1 t/h = 1000 kg / 3600 s; 1 bar = 0.1 MPa; 1 kgf/cm² = 0.0980665 MPa;
// T[K] = t[°C] + 273.15; 1 MW = 1000 kW; 1 mm = 0.001 m.
const Known kKnown[] = {
    {Quantity::MassFlow, "t/h", 100, 360},
    {Quantity::MassFlow, "kg/s", 100, 100},
    {Quantity::Pressure, "bar", 14, 140},
    {Quantity::Pressure, "kgf/cm2", 0.0980665, 1},
    {Quantity::Pressure, "kgf/cm²", 9.80665, 100},
    {Quantity::Temperature, "K", 0, 273.15},
    {Quantity::Temperature, "K", -273.15, 0},
    {Quantity::TemperatureDifference, "K", 40.5, 40.5},
    {Quantity::HeatLoad, "MW", 239338.5, 239.3385},
    {Quantity::Length, "mm", 0.016, 16},
    {Quantity::HeatFlux, "kW/m2", 450000, 450},
};

TEST(Units, KnownValuesBothWays) {
    for (const Known& k : kKnown) {
        SCOPED_TRACE(k.unit);
        const std::optional<int> index = UnitNamed(k.quantity, k.unit);
        ASSERT_TRUE(index);
        const Unit& unit = UnitsOf(k.quantity).units[static_cast<std::size_t>(*index)];
        EXPECT_NEAR(ToUnit(k.caseValue, unit), k.shown, 1e-12 * std::abs(k.shown) + 1e-13);
        EXPECT_NEAR(FromUnit(k.shown, unit), k.caseValue, 1e-12 * std::abs(k.caseValue) + 1e-13);
    }
}

TEST(Units, TheDefinitionsFactorsAreTakenAsWritten) {
    // One kgf/cm² typed is the definition's 0.0980665 MPa to the bit, not a
    // rounded reciprocal of it.
    const Unit& kgf = UnitsOf(Quantity::Pressure).units[2];
    EXPECT_EQ(FromUnit(1, kgf), 0.0980665);
    const Unit& th = UnitsOf(Quantity::MassFlow).units[1];
    EXPECT_EQ(ToUnit(1, th), 3.6);
}

TEST(Units, EveryUnitThereAndBack) {
    test::RandomDraw draw(20261218);
    for (const QuantityUnits& q : kQuantityUnits)
        for (int i = 0; i < q.count; ++i) {
            const Unit& unit = q.units[static_cast<std::size_t>(i)];
            SCOPED_TRACE(unit.ascii);
            for (int n = 0; n < 1000; ++n) {
                const double x = draw.Between(-1e4, 1e6);
                // Two roundings each way at the most.
                EXPECT_NEAR(FromUnit(ToUnit(x, unit), unit), x, 4e-16 * std::abs(x) + 1e-12);
            }
        }
}

TEST(Units, Presets) {
    const UnitChoice specified = SpecifiedUnits();
    for (const QuantityUnits& q : kQuantityUnits)
        EXPECT_STREQ(specified.of(q.quantity).name, q.units[0].name);
    const UnitChoice engineering = EngineeringUnits();
    EXPECT_STREQ(engineering.of(Quantity::MassFlow).ascii, "t/h");
    EXPECT_STREQ(engineering.of(Quantity::Pressure).ascii, "bar");
    EXPECT_STREQ(engineering.of(Quantity::Temperature).ascii, "C");
    EXPECT_STREQ(engineering.of(Quantity::HeatLoad).ascii, "MW");
    EXPECT_STREQ(engineering.of(Quantity::Length).ascii, "m");
    EXPECT_EQ(UnitPreset("engineering"), engineering);
    EXPECT_EQ(UnitPreset("specified"), specified);
    EXPECT_FALSE(UnitPreset("imperial"));
}

TEST(Units, SettingsReadAndRefused) {
    UnitChoice c;
    ApplyUnitSetting(c, "flow=t/h");
    ApplyUnitSetting(c, "pressure=kgf/cm2");
    ApplyUnitSetting(c, "temperature=K");
    EXPECT_STREQ(c.of(Quantity::MassFlow).ascii, "t/h");
    EXPECT_STREQ(c.of(Quantity::Pressure).ascii, "kgf/cm2");
    // A head follows the temperature's unit.
    EXPECT_STREQ(c.of(Quantity::TemperatureDifference).name, "K");

    struct Bad {
        const char* setting;
        const char* message;
    };
    const Bad bad[] = {
        {"flow",
         "unit setting 'flow' is not KEY=UNIT (KEY one of flow, pressure, temperature, "
         "load, enthalpy, area, length, flux)"},
        {"speed=m/s",
         "unknown unit key 'speed' (one of flow, pressure, temperature, load, "
         "enthalpy, area, length, flux)"},
        {"pressure=psi", "unknown unit 'psi' for pressure (one of MPa, bar, kgf/cm2)"},
        {"flow=", "unknown unit '' for flow (one of kg/s, t/h)"},
    };
    for (const Bad& b : bad) {
        UnitChoice before = c;
        try {
            ApplyUnitSetting(c, b.setting);
            ADD_FAILURE() << b.setting << " was taken";
        } catch (const InputConversionError& e) {
            EXPECT_EQ(std::string(e.what()), b.message);
        }
        EXPECT_EQ(c, before);  // a refusal changes nothing
    }
}

}  // namespace
}  // namespace orvanta
