#include "balance/heads.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/errors.h"
#include "water/water.h"

namespace orvanta {
namespace {

constexpr double kKept = -9876.5;
const char kTnapMessage[] =
    " Процедура T_NAP для расчета среднего темп.напора.\n"
    " Некорректное задание температур теплоносителей.  ";

double Head(char flow, double T1in, double t2in, double T1out, double t2out) {
    double dt = kKept;
    T_NAP(flow, T1in, t2in, T1out, t2out, dt);
    return dt;
}

std::string StopOf(char flow, double T1in, double t2in, double T1out, double t2out) {
    try {
        Head(flow, T1in, t2in, T1out, t2out);
    } catch (const CalculationError& e) {
        return e.what();
    }
    return "";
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
    EXPECT_EQ(StopOf('W', 400, 200, 280, 280), kTnapMessage);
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
        EXPECT_EQ(StopOf('P', c.T1in, c.t2in, c.T1out, c.t2out), kTnapMessage) << c.name;
    }
}

TEST(MeanHead, UnknownFlowLetterLeavesTheHead) { EXPECT_EQ(Head('X', 360, 220, 240, 300), kKept); }

TEST(MeanHead, HugeHeadsOverflowAsAFault) {
    EXPECT_THROW(Head('P', 1e308, -1, 1, -1e308), ArithmeticFault);
}

struct Heads {
    double dtEk = kKept, dtIs = kKept, dtPe = kKept, dtPp = kKept, dtminIs = kKept;
};

// Coolant temperatures around a 14 MPa once-through generator (Ts ≈ 336.7 °C)
// with the reheater at 0.4 MPa (ts ≈ 143.6 °C).
struct HeadCase {
    char kind = 'P';
    std::int32_t set = 4;
    double pRT = 14, Tpw = 210, Tpar = 490, XppB = 2, Ppp = 0.4, TppB = 260, TppE = 490;
    double Tz = kKept;
    double TtnPPb = 525, TtnPPe = 380, TtnPeB = 525, TtnPeE = 380;
    double TtnIsB = 380, TtnIsE = 350, TtnEkB = 350, TtnEkE = 320;
};

Heads Compute(const HeadCase& c) {
    Heads h;
    NAPOR(c.kind, 'P', 'P', 'P', 'P', c.set, c.pRT, c.Tpw, c.Tpar, c.XppB, c.Ppp, c.TppB, c.TppE,
          c.Tz, c.TtnPPb, c.TtnPPe, c.TtnPeB, c.TtnPeE, c.TtnIsB, c.TtnIsE, c.TtnEkB, c.TtnEkE,
          h.dtEk, h.dtIs, h.dtPe, h.dtPp, h.dtminIs);
    return h;
}

std::string StopOf(const HeadCase& c) {
    try {
        Compute(c);
    } catch (const CalculationError& e) {
        return e.what();
    }
    return "";
}

TEST(Heads, EachSectionTakesItsEnds) {
    const HeadCase c;
    const double ts = TS_P(14), tsPP = TS_P(0.4);
    const Heads h = Compute(c);
    EXPECT_EQ(h.dtEk, Head('P', 350, 210, 320, ts));
    EXPECT_EQ(h.dtIs, Head('P', 380, ts, 350, ts));
    EXPECT_EQ(h.dtPe, Head('P', 525, ts, 380, 490));
    EXPECT_EQ(h.dtPp, Head('P', 525, 260, 380, 490));  // superheated inlet at TppB
    EXPECT_EQ(h.dtminIs, 350 - ts);

    // The reheater's steam inlet is TppB only for a superheated inlet.
    const struct {
        double XppB, steamIn;
    } inlets[] = {{0.95, tsPP}, {1.0, tsPP}, {1.5, 260}};
    for (const auto& inlet : inlets) {
        HeadCase r = c;
        r.XppB = inlet.XppB;
        EXPECT_EQ(Compute(r).dtPp, Head('P', 525, inlet.steamIn, 380, 490)) << inlet.XppB;
    }
}

TEST(Heads, TheSetDecidesWhichHeadsAreWritten) {
    HeadCase c;
    c.set = 1;
    c.TtnPeB = 0;  // a superheater head would stop
    Heads h = Compute(c);
    EXPECT_EQ(h.dtPe, kKept);
    EXPECT_EQ(h.dtPp, kKept);
    EXPECT_NE(h.dtEk, kKept);
    c.set = 2;
    c.TtnPeB = 525;
    c.TtnPPb = 0;  // a reheater head would stop
    h = Compute(c);
    EXPECT_NE(h.dtPe, kKept);
    EXPECT_EQ(h.dtPp, kKept);
}

TEST(Heads, EconomizerWaterInletByEvaporatorKind) {
    HeadCase once;
    once.Tz = 1e6;  // read only with natural circulation
    EXPECT_EQ(Compute(once).dtEk, Head('P', 350, 210, 320, TS_P(14)));

    HeadCase natural = once;
    natural.kind = 'E';
    natural.Tz = 300;
    EXPECT_EQ(Compute(natural).dtEk, Head('P', 350, 300, 320, TS_P(14)));
    natural.Tz = 320;  // the coolant outlet no longer above the water inlet
    EXPECT_EQ(StopOf(natural), kTnapMessage);
}

TEST(Heads, EndChecksInSectionOrder) {
    HeadCase ev;
    ev.TtnIsE = TS_P(14);
    ev.TtnEkB = 360;
    EXPECT_EQ(StopOf(ev), kTnapMessage);

    HeadCase pe;
    pe.TtnPeB = 490;  // not above the live steam
    EXPECT_EQ(StopOf(pe), kTnapMessage);

    // The superheater head is checked before the reheater temperatures.
    HeadCase both = pe;
    both.TppE = 100;
    EXPECT_EQ(StopOf(both), kTnapMessage);
}

TEST(Heads, ReheaterTemperaturesBelowSaturationStop) {
    const double tsPP = TS_P(0.4);
    const char kNaporMessage[] = "Останов в пр.NAPOR. Неверно xPPb,pPP,tPPb,tPPe";
    HeadCase wetBelow;
    wetBelow.XppB = 0.9;  // the head would use tsPP, but TppB is checked all the same
    wetBelow.TppB = tsPP - 0.001;
    EXPECT_EQ(StopOf(wetBelow), kNaporMessage);

    HeadCase outletBelow;
    outletBelow.TppE = tsPP - 0.001;
    EXPECT_EQ(StopOf(outletBelow), kNaporMessage);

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
    try {
        NAPOR(c.kind, 'P', 'P', 'P', 'P', c.set, c.pRT, c.Tpw, c.Tpar, c.XppB, c.Ppp, c.TppB,
              c.TppE, c.Tz, c.TtnPPb, c.TtnPPe, c.TtnPeB, c.TtnPeE, c.TtnIsB, c.TtnIsE, c.TtnEkB,
              c.TtnEkE, h.dtEk, h.dtIs, h.dtPe, h.dtPp, h.dtminIs);
    } catch (const CalculationError&) {
    }
    EXPECT_EQ(h.dtminIs, kKept);
    EXPECT_EQ(h.dtEk, kKept);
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
