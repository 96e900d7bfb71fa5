#include "balance/heads.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/errors.h"
#include "common/testing/test_support.h"
#include "water/water.h"

namespace orvanta {
namespace {

using test::kNotWritten;

const char kTnapMessage[] =
    " Процедура T_NAP для расчета среднего темп.напора.\n"
    " Некорректное задание температур теплоносителей.  ";

double Head(char flow, double T1in, double t2in, double T1out, double t2out) {
    double dt = kNotWritten;
    T_NAP(flow, T1in, t2in, T1out, t2out, dt);
    return dt;
}

TEST(MeanHead, CounterFlowIsTheLogarithmicMean) {
    const double expected = 40 / std::log(3.0);  // heads 60 and 20
    EXPECT_NEAR(Head('P', 360, 220, 240, 300), expected, 1e-12);
    EXPECT_NEAR(Head('P', 360, 220, 240, 300), 36.4096, 1e-4);
    EXPECT_NEAR(Head('P', 320, 180, 240, 300), expected, 1e-12);  // heads 20 and 60
}

TEST(MeanHead, ParallelFlowPairsTheInletEnds) {
    // Working fluid 200 -> 280 beside coolant 400 -> 300: heads 200 and 20.
    EXPECT_NEAR(Head('W', 400, 200, 300, 280), 180 / std::log(10.0), 1e-12);
    // Only the outlet end is checked for parallel flow.
    EXPECT_ERROR(CalculationError, Head('W', 400, 200, 280, 280), kTnapMessage);
}

TEST(MeanHead, EqualEndHeadsGiveThatHead) {
    EXPECT_EQ(Head('P', 350, 250, 300, 300), 50.0);
    EXPECT_EQ(Head('W', 350, 300, 300, 250), 50.0);
    // Continuous across the equal case (the quotient of logarithms loses
    // digits there, not the value).
    EXPECT_NEAR(Head('P', 350, 250, 300 + 1e-9, 300), 50.0, 1e-4);
    EXPECT_NEAR(Head('P', 350 + 1e-7, 250, 300, 300), 50.0, 1e-4);
}

TEST(MeanHead, CoolantNotHotterAtAnEndStops) {
    struct Case {
        const char* name;
        double T1in, t2in, T1out, t2out;
    };
    const Case cases[] = {
        {"coolant inlet at the steam outlet", 300, 200, 250, 300},
        {"coolant inlet below the steam outlet", 290, 200, 250, 300},
        {"coolant outlet at the water inlet", 350, 250, 250, 300},
        {"both ends reversed", 100, 250, 100, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_ERROR(CalculationError, Head('P', c.T1in, c.t2in, c.T1out, c.t2out), kTnapMessage);
    }
}

TEST(MeanHead, UnknownFlowLetterLeavesTheHead) {
    EXPECT_EQ(Head('X', 360, 220, 240, 300), kNotWritten);
}

TEST(MeanHead, HugeHeadsOverflowAsAFault) {
    EXPECT_ERROR(ArithmeticFault, Head('P', 1e308, -1, 1, -1e308), "Floating point overflow");
}

struct Heads {
    double dtEk = kNotWritten, dtIs = kNotWritten, dtPe = kNotWritten, dtPp = kNotWritten,
           dtminIs = kNotWritten;
};

// The expected heads are worked out from the saturation temperatures of the
// IF97 region-4 equation, evaluated apart from TS_P: 336.66936862812 °C at
// 14 MPa, 143.61253299838 °C at 0.4 MPa (the steam tables give 336.67 and
// 143.61). They agree with NAPOR to about 1e-12 K.
constexpr double kHeadTolerance = 1e-9;

// Coolant temperatures around a 14 MPa once-through generator with the
// reheater at 0.4 MPa.
struct HeadCase {
    char kind = 'P';
    std::int32_t set = 4;
    double pRT = 14, Tpw = 210, Tpar = 490, XppB = 2, Ppp = 0.4, TppB = 260, TppE = 490;
    double Tz = kNotWritten;
    double TtnPPb = 525, TtnPPe = 380, TtnPeB = 525, TtnPeE = 380;
    double TtnIsB = 380, TtnIsE = 350, TtnEkB = 350, TtnEkE = 320;
};

void ComputeInto(const HeadCase& c, Heads& h) {
    NAPOR(c.kind, 'P', 'P', 'P', 'P', c.set, c.pRT, c.Tpw, c.Tpar, c.XppB, c.Ppp, c.TppB, c.TppE,
          c.Tz, c.TtnPPb, c.TtnPPe, c.TtnPeB, c.TtnPeE, c.TtnIsB, c.TtnIsE, c.TtnEkB, c.TtnEkE,
          h.dtEk, h.dtIs, h.dtPe, h.dtPp, h.dtminIs);
}

Heads Compute(const HeadCase& c) {
    Heads h;
    ComputeInto(c, h);
    return h;
}

// The economizer's heads with the feedwater at 210 °C: 350 − 336.66937 =
// 13.33063 and 320 − 210 = 110; (110 − 13.33063) / ln(110 / 13.33063).
constexpr double kEconomizerHead = 45.8058386000117;
// Live steam at 490 °C: 525 − 490 = 35 and 380 − 336.66937 = 43.33063;
// 8.33063 / ln(43.33063 / 35).
constexpr double kSuperheaterHead = 39.0172042122254;

TEST(Heads, EachSectionTakesItsEnds) {
    const Heads h = Compute(HeadCase{});
    EXPECT_NEAR(h.dtEk, kEconomizerHead, kHeadTolerance);
    // 380 − 336.66937 = 43.33063 and 13.33063: 30 / ln(43.33063 / 13.33063)
    EXPECT_NEAR(h.dtIs, 25.4497110471746, kHeadTolerance);
    EXPECT_NEAR(h.dtPe, kSuperheaterHead, kHeadTolerance);
    // A superheated inlet at TppB: 525 − 490 = 35 and 380 − 260 = 120.
    EXPECT_NEAR(h.dtPp, 85 / std::log(120.0 / 35), kHeadTolerance);
    EXPECT_NEAR(h.dtminIs, 13.33063137188, kHeadTolerance);  // 350 − 336.66936862812
}

// The reheater's steam inlet is TppB only for a superheated inlet, else the
// saturation temperature: heads 35 and 380 − 143.61253 = 236.38747, so
// 201.38747 / ln(236.38747 / 35).
TEST(Heads, ReheaterSteamInletByQuality) {
    constexpr double kFromSaturation = 105.431608221592;
    const struct {
        double XppB, dtPp;
    } inlets[] = {
        {0.95, kFromSaturation}, {1.0, kFromSaturation}, {1.5, 85 / std::log(120.0 / 35)}};
    for (const auto& inlet : inlets) {
        HeadCase r;
        r.XppB = inlet.XppB;
        EXPECT_NEAR(Compute(r).dtPp, inlet.dtPp, kHeadTolerance) << inlet.XppB;
    }
}

TEST(Heads, TheSetDecidesWhichHeadsAreWritten) {
    HeadCase c;
    c.set = 1;
    c.TtnPeB = 0;  // a superheater head would stop
    Heads h = Compute(c);
    EXPECT_EQ(h.dtPe, kNotWritten);
    EXPECT_EQ(h.dtPp, kNotWritten);
    EXPECT_NEAR(h.dtEk, kEconomizerHead, kHeadTolerance);
    c.set = 2;
    c.TtnPeB = 525;
    c.TtnPPb = 0;  // a reheater head would stop
    h = Compute(c);
    EXPECT_NEAR(h.dtPe, kSuperheaterHead, kHeadTolerance);
    EXPECT_EQ(h.dtPp, kNotWritten);
}

TEST(Heads, EconomizerWaterInletByEvaporatorKind) {
    HeadCase once;
    once.Tz = 1e6;  // read only with natural circulation
    EXPECT_NEAR(Compute(once).dtEk, kEconomizerHead, kHeadTolerance);

    HeadCase natural = once;
    natural.kind = 'E';
    natural.Tz = 300;
    // heads 13.33063 and 320 − 300 = 20: 6.66937 / ln(20 / 13.33063)
    EXPECT_NEAR(Compute(natural).dtEk, 16.4404693366188, kHeadTolerance);
    natural.Tz = 320;  // the coolant outlet no longer above the water inlet
    EXPECT_ERROR(CalculationError, Compute(natural), kTnapMessage);
}

TEST(Heads, EndChecksInSectionOrder) {
    HeadCase ev;
    ev.TtnIsE = TS_P(14);
    ev.TtnEkB = 360;
    EXPECT_ERROR(CalculationError, Compute(ev), kTnapMessage);

    HeadCase pe;
    pe.TtnPeB = 490;  // not above the live steam
    EXPECT_ERROR(CalculationError, Compute(pe), kTnapMessage);

    // The superheater head is checked before the reheater temperatures.
    HeadCase both = pe;
    both.TppE = 100;
    EXPECT_ERROR(CalculationError, Compute(both), kTnapMessage);
}

TEST(Heads, ReheaterTemperaturesBelowSaturationStop) {
    const double tsPP = TS_P(0.4);
    const char kNaporMessage[] = "Останов в пр.NAPOR. Неверно xPPb,pPP,tPPb,tPPe";
    HeadCase wetBelow;
    wetBelow.XppB = 0.9;  // the head would use tsPP, but TppB is checked all the same
    wetBelow.TppB = tsPP - 0.001;
    EXPECT_ERROR(CalculationError, Compute(wetBelow), kNaporMessage);

    HeadCase outletBelow;
    outletBelow.TppE = tsPP - 0.001;
    EXPECT_ERROR(CalculationError, Compute(outletBelow), kNaporMessage);

    HeadCase inletAtSaturation;
    inletAtSaturation.XppB = 0.9;
    inletAtSaturation.TppB = tsPP;
    EXPECT_NO_THROW(Compute(inletAtSaturation));

    HeadCase outletAtSaturation;
    outletAtSaturation.TppB = tsPP;
    outletAtSaturation.TppE = tsPP;
    EXPECT_NO_THROW(Compute(outletAtSaturation));
}

TEST(Heads, PinchIsNotFormedWhenACheckStops) {
    HeadCase c;
    c.TtnEkE = 200;  // economizer stops first
    Heads h;
    EXPECT_ERROR(CalculationError, ComputeInto(c, h), kTnapMessage);
    EXPECT_EQ(h.dtminIs, kNotWritten);
    EXPECT_EQ(h.dtEk, kNotWritten);
}

// An economizer whose coolant drop equals the water rise: equal end heads.
TEST(Heads, EqualEconomizerHeadsAreNoFault) {
    HeadCase c;
    const double ts = TS_P(14);
    c.TtnEkB = ts + 30;
    c.TtnIsE = c.TtnEkB;
    c.TtnEkE = 240;  // 240 - 210 = 30
    EXPECT_NEAR(Compute(c).dtEk, 30, 1e-9);
}

}  // namespace
}  // namespace orvanta
