#include "balance/loads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/errors.h"
#include "water/water.h"

namespace orvanta {
namespace {

constexpr double kKept = -9876.5;

struct PrtLoads {
    double Qpg = kKept, Qek = kKept, Qis = kKept, Qpe = kKept, Qpp = kKept;
};

// The window's initial case with the reheater inputs of its start texts.
struct PrtCase {
    char reheater = 'Y', superheater = 'Y';
    double D = 100, pRT = 14, Tpw = 210, Tpar = 490;
    double Dpp = 80, XppB = 2, Ppp = 0.4, TppB = 260, TppE = 490;
};

PrtLoads Compute(const PrtCase& c, PrtLoads out = {}) {
    Q_PRT(c.reheater, c.superheater, c.D, c.pRT, c.Tpw, c.Tpar, c.Dpp, c.XppB, c.Ppp, c.TppB,
          c.TppE, out.Qpg, out.Qek, out.Qis, out.Qpe, out.Qpp);
    return out;
}

std::string MessageOf(const PrtCase& c) {
    try {
        Compute(c);
    } catch (const CalculationError& e) {
        return e.what();
    }
    return "";
}

TEST(OnceThroughLoads, SectionLoadsAreFlowTimesEnthalpyRise) {
    const PrtLoads q = Compute(PrtCase{});
    const double hw = HSW_P(14), hs = HSP_P(14);
    EXPECT_DOUBLE_EQ(q.Qek, 100 * (hw - H_PT(14, 210)));
    EXPECT_DOUBLE_EQ(q.Qis, 100 * (hs - hw));
    EXPECT_DOUBLE_EQ(q.Qpe, 100 * (H_PT(14, 490) - hs));
    EXPECT_DOUBLE_EQ(q.Qpp, 80 * (H_PT(0.4, 490) - H_PT(0.4, 260)));
    EXPECT_EQ(q.Qpg, q.Qek + q.Qis + q.Qpe + q.Qpp);
    // Steam tables at 14 MPa: h' ≈ 1571, h" ≈ 2638 kJ/kg.
    EXPECT_NEAR(q.Qis, 100 * (2637.9 - 1570.9), 100 * 1.0);
}

TEST(OnceThroughLoads, WithoutReheaterQppIsZero) {
    PrtCase c;
    c.reheater = 'N';
    c.Ppp = -1;  // not read
    const PrtLoads q = Compute(c);
    EXPECT_EQ(q.Qpp, 0.0);
    EXPECT_EQ(q.Qpg, q.Qek + q.Qis + q.Qpe);
}

TEST(OnceThroughLoads, AnotherReheaterLetterKeepsQppAndCountsIt) {
    PrtCase c;
    c.reheater = 'X';
    PrtLoads prior;
    prior.Qpp = 5000;
    const PrtLoads q = Compute(c, prior);
    EXPECT_EQ(q.Qpp, 5000);
    EXPECT_EQ(q.Qpg, q.Qek + q.Qis + q.Qpe + 5000);
}

// Without a superheater the set has no load above saturation, and Tpar (a
// disabled field) is not read: on the saturation line H_PT would refuse it.
TEST(OnceThroughLoads, WithoutSuperheaterQpeIsZeroAndTparUnread) {
    PrtCase c;
    c.reheater = 'N';
    c.superheater = 'N';
    c.Tpar = TS_P(14);
    const PrtLoads q = Compute(c);
    EXPECT_EQ(q.Qpe, 0.0);
    EXPECT_EQ(q.Qpg, q.Qek + q.Qis);
}

TEST(OnceThroughLoads, TparOnTheSaturationLineStopsInWater) {
    PrtCase c;
    c.Tpar = TS_P(14);
    EXPECT_THROW(Compute(c), CalculationError);
}

struct InletCase {
    const char* name;
    double XppB, TppB;
    double expected;  // hB, from the water routines
};

TEST(OnceThroughLoads, ReheaterInletByQuality) {
    const double p = 0.4, ts = TS_P(p), hw = HSW_P(p), hs = HSP_P(p);
    const InletCase cases[] = {
        {"wet steam", 0.9, 260, hw + 0.9 * (hs - hw)},
        {"wet steam, TppB below saturation not read", 0.5, ts - 50, hw + 0.5 * (hs - hw)},
        {"dry saturated", 1.0, ts - 50, hs},
        {"just below dry", 0.999, 260, hw + 0.999 * (hs - hw)},
        {"superheated", 2.0, 260, H_PT(p, 260)},
        {"superheated mark at the saturation line", 1.5, ts, hs},
    };
    for (const InletCase& ic : cases) {
        PrtCase c;
        c.XppB = ic.XppB;
        c.TppB = ic.TppB;
        const PrtLoads q = Compute(c);
        EXPECT_DOUBLE_EQ(q.Qpp, 80 * (H_PT(p, 490) - ic.expected)) << ic.name;
    }
    PrtCase below, dry;
    below.XppB = 0.999;
    dry.XppB = 1.0;
    EXPECT_GT(Compute(below).Qpp, Compute(dry).Qpp);
}

TEST(OnceThroughLoads, ReheaterOutletAtSaturationIsDrySteam) {
    PrtCase c;
    c.XppB = 0.95;
    c.TppE = TS_P(0.4);
    const double hw = HSW_P(0.4), hs = HSP_P(0.4);
    EXPECT_DOUBLE_EQ(Compute(c).Qpp, 80 * (hs - (hw + 0.95 * (hs - hw))));
}

TEST(OnceThroughLoads, ReheaterStopsInletBeforeOutlet) {
    const double ts = TS_P(0.4);
    PrtCase inlet;
    inlet.TppB = std::nextafter(ts, 0.0);
    EXPECT_EQ(MessageOf(inlet), " НЕВЕРНО ЗАДАНЫ xPPb или tPPb");

    PrtCase outlet;
    outlet.TppE = ts - 1;
    EXPECT_EQ(MessageOf(outlet), " НЕВЕРНО ЗАДАНА tPPe");

    PrtCase both = inlet;
    both.TppE = ts - 1;
    EXPECT_EQ(MessageOf(both), " НЕВЕРНО ЗАДАНЫ xPPb или tPPb");

    PrtCase wet = outlet;  // a wet inlet is fine, the outlet is still checked
    wet.XppB = 0.9;
    EXPECT_EQ(MessageOf(wet), " НЕВЕРНО ЗАДАНА tPPe");
}

TEST(OnceThroughLoads, AHugeFlowIsAnOverflowNotAnInfinity) {
    PrtCase c;
    c.D = std::numeric_limits<double>::max();
    EXPECT_THROW(Compute(c), ArithmeticFault);
    PrtCase r;
    r.Dpp = -std::numeric_limits<double>::max();
    EXPECT_THROW(Compute(r), ArithmeticFault);
}

struct EcLoads {
    double Qpg = kKept, Qek = kKept, Qis = kKept, Qpe = kKept, Tz = kKept;
};

struct EcCase {
    char superheater = 'Y';
    std::int32_t Kz = 6;
    double D = 100, pRT = 6.3, Tpw = 220, Tpar = 300, Apr = 1;
};

EcLoads Compute(const EcCase& c, EcLoads out = {}) {
    Q_EC(c.superheater, c.Kz, c.D, c.pRT, c.Tpw, c.Tpar, c.Apr, out.Qpg, out.Qek, out.Qis,
         out.Qpe, out.Tz);
    return out;
}

TEST(NaturalCirculationLoads, EconomizerHeatsTheBlowdownToo) {
    const double hw = HSW_P(6.3), hs = HSP_P(6.3), hpw = H_PT(6.3, 220);
    const EcLoads q = Compute(EcCase{});
    EXPECT_DOUBLE_EQ(q.Qek, 101 * (hw - hpw));
    EXPECT_DOUBLE_EQ(q.Qis, 100 * (hs - hw));
    EXPECT_DOUBLE_EQ(q.Qpe, 100 * (H_PT(6.3, 300) - hs));
    EXPECT_EQ(q.Qpg, q.Qek + q.Qis + q.Qpe);
    EXPECT_DOUBLE_EQ(q.Tz, T_PH(6.3, (5 * hw + hpw) / 6));
    EXPECT_GT(q.Tz, 220);
    EXPECT_LT(q.Tz, TS_P(6.3));

    EcCase noBlowdown;
    noBlowdown.Apr = 0;
    EXPECT_DOUBLE_EQ(Compute(noBlowdown).Qek, 100 * (hw - hpw));
}

TEST(NaturalCirculationLoads, RatioOneGivesTheFeedwaterTemperature) {
    EcCase c;
    c.Kz = 1;
    EXPECT_DOUBLE_EQ(Compute(c).Tz, T_PH(6.3, H_PT(6.3, 220)));
    EXPECT_NEAR(Compute(c).Tz, 220, 0.01);
}

TEST(NaturalCirculationLoads, RatioZeroIsADivisionByZero) {
    EcCase c;
    c.Kz = 0;
    try {
        Compute(c);
        FAIL() << "no fault";
    } catch (const ArithmeticFault& e) {
        EXPECT_EQ(e.kind(), ArithmeticFaultKind::DivisionByZero);
    }
}

TEST(NaturalCirculationLoads, SuperheaterFlag) {
    EcCase none;
    none.superheater = 'N';
    none.Tpar = TS_P(6.3);  // not read
    const EcLoads q = Compute(none);
    EXPECT_EQ(q.Qpe, 0.0);
    EXPECT_EQ(q.Qpg, q.Qek + q.Qis);

    EcCase other;
    other.superheater = 0;
    EcLoads prior;
    prior.Qpe = 700;
    const EcLoads kept = Compute(other, prior);
    EXPECT_EQ(kept.Qpe, 700);
    EXPECT_EQ(kept.Qpg, kept.Qek + kept.Qis + 700);

    EcCase onLine;
    onLine.Tpar = TS_P(6.3);
    EXPECT_THROW(Compute(onLine), CalculationError);
}

}  // namespace
}  // namespace orvanta
