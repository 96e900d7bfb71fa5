#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "balance/balance.h"
#include "balance/tests/balance_case.h"
#include "common/errors.h"
#include "common/testing/test_support.h"
#include "water/water.h"

namespace orvanta {
namespace {

using test::CaseInputs;
using test::CaseResults;
using test::kNotWritten;
using test::RunCase;
using test::SetSectionSet;

std::map<std::string, double> Fields(const CaseResults& r) {
    return {
        {"Gtn", r.Gtn},       {"Gek", r.Gek},         {"Gis", r.Gis},       {"Gpe", r.Gpe},
        {"Gpp", r.Gpp},       {"Qpg", r.Qpg},         {"Qek", r.Qek},       {"Qis", r.Qis},
        {"Qpe", r.Qpe},       {"Qpp", r.Qpp},         {"TtnIsE", r.TtnIsE}, {"TtnPeE", r.TtnPeE},
        {"TtnPPe", r.TtnPPe}, {"dtEk", r.dtEk},       {"dtIs", r.dtIs},     {"dtPe", r.dtPe},
        {"dtPp", r.dtPp},     {"dtminIs", r.dtminIs}, {"Tz", r.Tz}};
}

std::set<std::string> Written(const CaseResults& r) {
    std::set<std::string> names;
    for (const auto& [name, value] : Fields(r))
        if (value != kNotWritten) names.insert(name);
    return names;
}

std::set<std::string> Mask(const ResultsMask& m) {
    const std::map<std::string, bool> flags = {
        {"Gtn", m.Gtn},       {"Gek", m.Gek},         {"Gis", m.Gis},       {"Gpe", m.Gpe},
        {"Gpp", m.Gpp},       {"Qpg", m.Qpg},         {"Qek", m.Qek},       {"Qis", m.Qis},
        {"Qpe", m.Qpe},       {"Qpp", m.Qpp},         {"TtnIsE", m.TtnIsE}, {"TtnPeE", m.TtnPeE},
        {"TtnPPe", m.TtnPPe}, {"dtEk", m.dtEk},       {"dtIs", m.dtIs},     {"dtPe", m.dtPe},
        {"dtPp", m.dtPp},     {"dtminIs", m.dtminIs}, {"Tz", m.Tz}};
    std::set<std::string> names;
    for (const auto& [name, on] : flags)
        if (on) names.insert(name);
    return names;
}

const std::set<std::string> kOnceThroughSet1 = {"Gtn",    "Gek",  "Gis",  "Gpe",    "Gpp",
                                                "Qpg",    "Qek",  "Qis",  "Qpe",    "Qpp",
                                                "TtnIsE", "dtEk", "dtIs", "dtminIs"};
const std::set<std::string> kOnceThroughSet2 = {
    "Gtn", "Gek", "Gis",    "Gpe",    "Gpp",  "Qpg",  "Qek",  "Qis",
    "Qpe", "Qpp", "TtnIsE", "TtnPeE", "dtEk", "dtIs", "dtPe", "dtminIs"};
const std::set<std::string> kOnceThroughSet4 = {
    "Gtn", "Gek",    "Gis",    "Gpe",    "Gpp",  "Qpg",  "Qek",  "Qis",  "Qpe",
    "Qpp", "TtnIsE", "TtnPeE", "TtnPPe", "dtEk", "dtIs", "dtPe", "dtPp", "dtminIs"};
const std::set<std::string> kNaturalSet1 = {"Gtn", "Gek", "Gis",    "Gpe",  "Qpg",  "Qek",    "Qis",
                                            "Qpe", "Tz",  "TtnIsE", "dtEk", "dtIs", "dtminIs"};
const std::set<std::string> kNaturalSet2 = {"Gtn",    "Gek",  "Gis",  "Gpe",  "Qpg",
                                            "Qek",    "Qis",  "Qpe",  "Tz",   "TtnIsE",
                                            "TtnPeE", "dtEk", "dtIs", "dtPe", "dtminIs"};

// A natural-circulation generator at 6.3 MPa (Ts ≈ 278.8 °C) on sodium.
CaseInputs NaturalCase(std::int32_t set) {
    CaseInputs in;
    in.EvaporatorKind = 'E';
    SetSectionSet(in, set);
    in.pRT = 6.3;
    in.Tpw = 220;
    in.Tpar = 300;
    in.TtnB = 380;
    in.TtnE = 290;
    in.Kz = 6;
    in.Apr = 1;
    return in;
}

// The window's initial case; with the reheater, one at 0.4 MPa heated from 200
// to 300 °C, cool enough for the coolant of every placement.
CaseInputs OnceThroughCase(std::int32_t set, std::int32_t placement = 11) {
    CaseInputs in;
    SetSectionSet(in, set);
    in.ReheaterPlacement = placement;
    in.TppB = 200;
    in.TppE = 300;
    return in;
}

TEST(DriverWrites, EachPathWritesItsResultsAndKeepsTheRest) {
    struct Path {
        std::string name;
        CaseInputs in;
        const std::set<std::string>& written;
    };
    std::vector<Path> paths = {
        {"once-through, E + Ev", OnceThroughCase(1), kOnceThroughSet1},
        {"once-through, E + Ev + PS", OnceThroughCase(2), kOnceThroughSet2},
        {"natural, E + Ev", NaturalCase(1), kNaturalSet1},
        {"natural, E + Ev + PS", NaturalCase(2), kNaturalSet2},
    };
    for (std::int32_t placement = 11; placement <= 16; ++placement)
        paths.push_back({"once-through, reheater placement " + std::to_string(placement),
                         OnceThroughCase(4, placement), kOnceThroughSet4});
    CaseInputs parallel = NaturalCase(2);
    parallel.SuperheaterPlacement = 11;
    paths.push_back({"natural, parallel superheater", parallel, kNaturalSet2});

    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        CaseResults r;
        ASSERT_NO_THROW(RunCase(path.in, r));
        EXPECT_EQ(Written(r), path.written);
        EXPECT_EQ(Mask(ResultsWritten(path.in.EvaporatorKind, path.in.SectionSet)), path.written);
        EXPECT_GT(r.dtminIs, 0);
    }
}

TEST(DriverWrites, RefusedAndUnknownPathsWriteNothing) {
    EXPECT_TRUE(Mask(ResultsWritten('E', 4)).empty());
    EXPECT_TRUE(Mask(ResultsWritten('X', 2)).empty());
    CaseInputs unknown = OnceThroughCase(2);
    unknown.EvaporatorKind = 'X';
    CaseResults r;
    RunCase(unknown, r);
    EXPECT_TRUE(Written(r).empty());
}

TEST(DriverWrites, SetOneSectionFlowsAndLoadsAreZero) {
    for (const CaseInputs& in : {OnceThroughCase(1), NaturalCase(1)}) {
        CaseResults r;
        RunCase(in, r);
        EXPECT_EQ(r.Gpe, 0.0);
        EXPECT_EQ(r.Qpe, 0.0);
        EXPECT_EQ(r.Gek, r.Gtn);
        EXPECT_EQ(r.Gis, r.Gtn);
    }
}

// The expected loads are IF97 enthalpy rises evaluated apart from the water
// routines (region 1, 2 and 4 equations in 50-digit arithmetic); the flows
// are checked by the balance the other way round, the coolant giving off the
// water's heat over 0.98: Gtn · cp · (TtnB − TtnE) = Qpg / 0.98, with sodium's
// cp at the mean of 525 and 320 °C from its quintic in x = 4.225:
// 1.401 + 0.04483x − 0.08493x² + 0.0289603x³ − 0.00388468x⁴ + 0.00018552x⁵.
constexpr double kSodiumCpAt422_5 = 1.27043454970679;  // kJ/(kg·K)
constexpr double kLoadTolerance = 1e-3;                // kW

// A once-through "E + Ev" has no superheater: its disabled Tpar adds no load.
TEST(DriverOnceThrough, SetOneCountsNoSuperheaterLoad) {
    CaseInputs in = OnceThroughCase(1);
    in.Tpar = TS_P(in.pRT);  // would stop in H_PT if it were read
    CaseResults r;
    ASSERT_NO_THROW(RunCase(in, r));
    // 100 · (h"(14 MPa) − h(14 MPa, 210 °C)) = 100 · (2638.0934483443 − 902.16589701005)
    constexpr double kWaterHeat = 173592.755133423;
    EXPECT_NEAR(r.Qpg, kWaterHeat, kLoadTolerance);
    EXPECT_EQ(r.Qpe, 0.0);
    EXPECT_NEAR(r.Gtn * kSodiumCpAt422_5 * 205, kWaterHeat / 0.98, 1e-9 * kWaterHeat);
}

TEST(DriverOnceThrough, InitialCaseBalances) {
    CaseResults r;
    RunCase(CaseInputs{}, r);
    // The loads telescope to the feedwater-to-live-steam rise,
    // 100 · (h(14 MPa, 490 °C) − h(14 MPa, 210 °C)) = 100 · (3295.5501164751 − 902.16589701005).
    constexpr double kWaterHeat = 239338.421946503;
    EXPECT_NEAR(r.Qpg, kWaterHeat, kLoadTolerance);
    EXPECT_EQ(r.Qpp, 0.0);
    EXPECT_EQ(r.Gpe, r.Gtn);
    EXPECT_NEAR(r.Gtn * kSodiumCpAt422_5 * 205, kWaterHeat / 0.98, 1e-9 * kWaterHeat);
    // The pinch over Ts(14 MPa) = 336.66936862812 °C (steam tables: 336.67).
    EXPECT_NEAR(r.dtminIs, r.TtnIsE - 336.66936862812, 1e-9);
    EXPECT_LT(r.TtnIsE, r.TtnPeE);
    EXPECT_LT(r.TtnPeE, 525);
}

TEST(DriverOnceThrough, CirculationWaterTemperatureHasNoInfluence) {
    CaseResults first, second;
    second.Tz = 1e6;
    RunCase(CaseInputs{}, first);
    RunCase(CaseInputs{}, second);
    EXPECT_EQ(first.Tz, kNotWritten);
    EXPECT_EQ(second.Tz, 1e6);
    second.Tz = kNotWritten;
    EXPECT_EQ(Fields(first), Fields(second));
}

TEST(DriverNatural, AfterAReheaterCaseTheReheaterResultsStay) {
    CaseResults r;
    RunCase(OnceThroughCase(4, 13), r);
    const double Qpp = r.Qpp, Gpp = r.Gpp, TtnPPe = r.TtnPPe, dtPp = r.dtPp;
    ASSERT_GT(Qpp, 0);

    RunCase(NaturalCase(2), r);
    EXPECT_EQ(r.Qpp, Qpp);
    EXPECT_EQ(r.Gpp, Gpp);
    EXPECT_EQ(r.TtnPPe, TtnPPe);
    EXPECT_EQ(r.dtPp, dtPp);
    // The flow carries the water's heat alone, no reheater load: at 6.3 MPa
    // 101 · (h' − h(220 °C)) + 100 · (h(300 °C) − h')
    // = 101 · (1230.3444554857 − 944.75805872126) + 100 · (2872.4503504051 − 1230.3444554857),
    // with sodium's cp at the mean 335 °C from its quintic in x = 3.35.
    constexpr double kWaterHeat = 193054.815565145;
    constexpr double kSodiumCpAt335 = 1.27584631215157;
    EXPECT_NEAR(r.Qpg, kWaterHeat, kLoadTolerance);
    EXPECT_NEAR(r.Gtn * kSodiumCpAt335 * 90, kWaterHeat / 0.98, 1e-9 * kWaterHeat);
}

TEST(DriverNatural, ReheaterSchemeIsRefusedBeforeAnyResult) {
    CaseInputs in = NaturalCase(4);
    in.Kz = 0;  // would fault in the loads
    CaseResults r;
    EXPECT_ERROR(CalculationError, RunCase(in, r),
                 "CALC_SG: the natural-circulation evaporator (ЕЦ) has no scheme with a "
                 "reheater (\"E + Ev + PS + SS\")");
    EXPECT_TRUE(Written(r).empty());
}

TEST(DriverFailures, AStopInTheHeadsKeepsTheLoadsAndTheFlow) {
    CaseInputs in;
    in.TtnE = 200;  // the coolant leaves below the feedwater
    CaseResults r;
    EXPECT_ERROR(CalculationError, RunCase(in, r),
                 " Процедура T_NAP для расчета среднего темп.напора.\n"
                 " Некорректное задание температур теплоносителей.  ");
    const std::set<std::string> written = Written(r);
    for (const char* name : {"Qpg", "Qek", "Qis", "Qpe", "Qpp", "Gtn", "Gek", "TtnIsE"})
        EXPECT_TRUE(written.count(name)) << name;
    for (const char* name : {"dtEk", "dtIs", "dtPe", "dtminIs"})
        EXPECT_FALSE(written.count(name)) << name;
}

TEST(DriverFailures, AStopInTheProfileKeepsTheLoadsAndTheFlow) {
    CaseInputs in = OnceThroughCase(4, 15);
    in.TtnE = 0;  // T_TN has no known end to start from
    CaseResults r;
    EXPECT_ERROR(CalculationError, RunCase(in, r),
                 "T_TN: both coolant end temperatures of the section are zero, none is known");
    EXPECT_NE(r.Qpg, kNotWritten);
    EXPECT_NE(r.Gtn, kNotWritten);
    EXPECT_EQ(r.TtnPPe, kNotWritten);
    EXPECT_EQ(r.dtEk, kNotWritten);
}

// Each divides by zero before the coolant flow is written.
TEST(DriverFailures, FaultsAreRaisedNotReturned) {
    CaseInputs equalEnds;
    equalEnds.TtnE = equalEnds.TtnB;
    CaseInputs noRatio = NaturalCase(2);
    noRatio.Kz = 0;
    CaseInputs water = OnceThroughCase(2);
    water.CoolantCode = 'W';
    water.TtnB = water.TtnE = 300;
    const struct {
        const char* what;
        CaseInputs in;
    } cases[] = {
        {"equal coolant end temperatures", equalEnds},
        {"circulation ratio 0", noRatio},
        {"water at equal end enthalpies", water},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CaseResults r;
        EXPECT_ERROR(ArithmeticFault, RunCase(c.in, r), "Floating point division by zero");
        EXPECT_EQ(r.Gtn, kNotWritten);
    }
}

}  // namespace
}  // namespace orvanta
