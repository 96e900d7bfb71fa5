#include "balance/loads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/errors.h"
#include "common/testing/test_support.h"
#include "water/water.h"

namespace orvanta {
namespace {

using test::kNotWritten;

// Expected loads are worked out from IF97 enthalpies evaluated apart from the
// water routines (the release's region 1, 2 and 4 equations in 50-digit
// arithmetic; the steam tables give h' = 1570.9, h" = 2638.1 at 14 MPa), kJ/kg:
//   14 MPa   h(210 °C) 902.16589701005  h' 1570.8784764178  h" 2638.0934483443
//            h(490 °C) 3295.5501164751
//   0.4 MPa  h' 604.72347415315  h" 2738.0566229313  h(260 °C) 2985.0875203685
//            h(490 °C) 3464.0595365597
//   6.3 MPa  h(220 °C) 944.75805872126  h' 1230.3444554857  h" 2781.1876407555
//            h(300 °C) 2872.4503504051
// They agree with the water routines to about 1e-14; the tolerance is 1 W.
constexpr double kLoadTolerance = 1e-3;  // kW

constexpr char kSaturationLineStop[] = "Вы попали на линию насыщения (h_pt)";
constexpr char kOverflow[] = "Floating point overflow";

struct PrtLoads {
    double Qpg = kNotWritten, Qek = kNotWritten, Qis = kNotWritten, Qpe = kNotWritten,
           Qpp = kNotWritten;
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

// Without a reheater the three sections telescope to the feedwater-to-live-steam
// rise: 100 · (3295.5501164751 − 902.16589701005).
constexpr double kLiveSteamRise = 239338.421946503;

TEST(OnceThroughLoads, SectionLoadsAreFlowTimesEnthalpyRise) {
    const PrtLoads q = Compute(PrtCase{});
    EXPECT_NEAR(q.Qek, 66871.257940776, kLoadTolerance);   // 100 · (h' − h(210 °C))
    EXPECT_NEAR(q.Qis, 106721.497192647, kLoadTolerance);  // 100 · (h" − h')
    EXPECT_NEAR(q.Qpe, 65745.6668130799, kLoadTolerance);  // 100 · (h(490 °C) − h")
    // 80 · (3464.0595365597 − 2985.0875203685) at 0.4 MPa
    EXPECT_NEAR(q.Qpp, 38317.7612952962, kLoadTolerance);
    EXPECT_NEAR(q.Qpg, kLiveSteamRise + 38317.7612952962, kLoadTolerance);
}

// Qpp by the reheater flag, and Qpe by the superheater flag; Tpar on the
// saturation line and Ppp = -1 would stop in the water routines if read.
TEST(OnceThroughLoads, SectionFlagsDecideQppAndQpe) {
    const struct {
        const char* what;
        char reheater, superheater;
        double Ppp, Tpar;
        double priorQpp, Qpp, Qpe, Qpg;
    } cases[] = {
        {"no reheater: Qpp is 0", 'N', 'Y', -1, 490, kNotWritten, 0, 65745.6668130799,
         kLiveSteamRise},
        {"another reheater letter keeps Qpp and counts it", 'X', 'Y', 0.4, 490, 5000, 5000,
         65745.6668130799, kLiveSteamRise + 5000},
        // 100 · (2638.0934483443 − 902.16589701005)
        {"no superheater: Qpe is 0 and Tpar is not read", 'N', 'N', -1, TS_P(14), kNotWritten, 0, 0,
         173592.755133423},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrtCase in;
        in.reheater = c.reheater;
        in.superheater = c.superheater;
        in.Ppp = c.Ppp;
        in.Tpar = c.Tpar;
        PrtLoads prior;
        prior.Qpp = c.priorQpp;
        const PrtLoads q = Compute(in, prior);
        EXPECT_EQ(q.Qpp, c.Qpp);
        EXPECT_NEAR(q.Qpe, c.Qpe, kLoadTolerance);
        EXPECT_NEAR(q.Qpg, c.Qpg, kLoadTolerance);
    }
}

TEST(OnceThroughLoads, TparOnTheSaturationLineStopsInWater) {
    PrtCase c;
    c.Tpar = TS_P(14);
    EXPECT_ERROR(CalculationError, Compute(c), kSaturationLineStop);
}

// Qpp = 80 · (h(490 °C) − hB) at 0.4 MPa, hB = h' + x · (h" − h') for wet steam.
TEST(OnceThroughLoads, ReheaterInletByQuality) {
    const double ts = TS_P(0.4);
    const struct {
        const char* name;
        double XppB, TppB;
        double Qpp;
    } cases[] = {
        // 80 · (3464.0595365597 − (604.72347415315 + 0.9 · 2133.3331487781))
        {"wet steam", 0.9, 260, 75146.8982804992},
        {"wet steam, TppB below saturation not read", 0.5, ts - 50, 143413.5590414},
        // 80 · (3464.0595365597 − 2738.0566229313)
        {"dry saturated", 1.0, ts - 50, 58080.2330902741},
        {"just below dry", 0.999, 260, 58250.8997421764},
        // 80 · (3464.0595365597 − 2985.0875203685)
        {"superheated", 2.0, 260, 38317.7612952962},
        {"superheated mark at the saturation line", 1.5, ts, 58080.2330902741},
    };
    for (const auto& ic : cases) {
        PrtCase c;
        c.XppB = ic.XppB;
        c.TppB = ic.TppB;
        EXPECT_NEAR(Compute(c).Qpp, ic.Qpp, kLoadTolerance) << ic.name;
    }
}

// With the outlet dry saturated and the inlet at x = 0.95 the reheater takes
// 5 % of the latent heat: 80 · 0.05 · (2738.0566229313 − 604.72347415315).
TEST(OnceThroughLoads, ReheaterOutletAtSaturationIsDrySteam) {
    PrtCase c;
    c.XppB = 0.95;
    c.TppE = TS_P(0.4);
    EXPECT_NEAR(Compute(c).Qpp, 8533.33259511254, kLoadTolerance);
}

TEST(OnceThroughLoads, ReheaterStopsInletBeforeOutlet) {
    const double ts = TS_P(0.4);
    constexpr char kInletStop[] = " НЕВЕРНО ЗАДАНЫ xPPb или tPPb";
    constexpr char kOutletStop[] = " НЕВЕРНО ЗАДАНА tPPe";
    const struct {
        const char* what;
        double XppB, TppB, TppE;
        const char* message;
    } cases[] = {
        {"superheated inlet just below saturation", 2, std::nextafter(ts, 0.0), 490, kInletStop},
        {"outlet below saturation", 2, 260, ts - 1, kOutletStop},
        {"both below: the inlet first", 2, std::nextafter(ts, 0.0), ts - 1, kInletStop},
        {"a wet inlet is fine, the outlet is still checked", 0.9, 260, ts - 1, kOutletStop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrtCase in;
        in.XppB = c.XppB;
        in.TppB = c.TppB;
        in.TppE = c.TppE;
        EXPECT_ERROR(CalculationError, Compute(in), c.message);
    }
}

TEST(OnceThroughLoads, AHugeFlowIsAnOverflowNotAnInfinity) {
    PrtCase c;
    c.D = std::numeric_limits<double>::max();
    EXPECT_ERROR(ArithmeticFault, Compute(c), kOverflow);
    PrtCase r;
    r.Dpp = -std::numeric_limits<double>::max();
    EXPECT_ERROR(ArithmeticFault, Compute(r), kOverflow);
}

struct EcLoads {
    double Qpg = kNotWritten, Qek = kNotWritten, Qis = kNotWritten, Qpe = kNotWritten,
           Tz = kNotWritten;
};

struct EcCase {
    char superheater = 'Y';
    std::int32_t Kz = 6;
    double D = 100, pRT = 6.3, Tpw = 220, Tpar = 300, Apr = 1;
};

EcLoads Compute(const EcCase& c, EcLoads out = {}) {
    Q_EC(c.superheater, c.Kz, c.D, c.pRT, c.Tpw, c.Tpar, c.Apr, out.Qpg, out.Qek, out.Qis, out.Qpe,
         out.Tz);
    return out;
}

// The region-1 backward equation T(p, h) may miss the forward one by 25 mK.
constexpr double kBackwardTolerance = 0.025;  // K

TEST(NaturalCirculationLoads, EconomizerHeatsTheBlowdownToo) {
    const EcLoads q = Compute(EcCase{});
    // 101 · (1230.3444554857 − 944.75805872126): 1 % blowdown
    EXPECT_NEAR(q.Qek, 28844.2260732049, kLoadTolerance);
    EXPECT_NEAR(q.Qis, 155084.318526985, kLoadTolerance);  // 100 · (h" − h')
    EXPECT_NEAR(q.Qpe, 9126.27096495504, kLoadTolerance);  // 100 · (h(300 °C) − h")
    EXPECT_NEAR(q.Qpg, 193054.815565145, kLoadTolerance);
    // One part feedwater to five saturated: h = (5 · 1230.3444554857 + 944.75805872126) / 6
    // = 1182.7467226916 kJ/kg, which the forward equation reaches at 269.59299 °C.
    EXPECT_NEAR(q.Tz, 269.59299, kBackwardTolerance);

    EcCase noBlowdown;
    noBlowdown.Apr = 0;
    EXPECT_NEAR(Compute(noBlowdown).Qek, 28558.6396764405, kLoadTolerance);
}

TEST(NaturalCirculationLoads, RatioOneGivesTheFeedwaterTemperature) {
    EcCase c;
    c.Kz = 1;
    EXPECT_NEAR(Compute(c).Tz, 220, kBackwardTolerance);
}

TEST(NaturalCirculationLoads, RatioZeroIsADivisionByZero) {
    EcCase c;
    c.Kz = 0;
    EXPECT_ERROR(ArithmeticFault, Compute(c), "Floating point division by zero");
}

TEST(NaturalCirculationLoads, SuperheaterFlag) {
    // 101 · (h' − h(220 °C)) + 100 · (h" − h') at 6.3 MPa
    constexpr double kWithoutSuperheater = 183928.54460019;
    EcCase none;
    none.superheater = 'N';
    none.Tpar = TS_P(6.3);  // not read
    const EcLoads q = Compute(none);
    EXPECT_EQ(q.Qpe, 0.0);
    EXPECT_NEAR(q.Qpg, kWithoutSuperheater, kLoadTolerance);

    EcCase other;
    other.superheater = 0;
    EcLoads prior;
    prior.Qpe = 700;
    const EcLoads kept = Compute(other, prior);
    EXPECT_EQ(kept.Qpe, 700);
    EXPECT_NEAR(kept.Qpg, kWithoutSuperheater + 700, kLoadTolerance);

    EcCase onLine;
    onLine.Tpar = TS_P(6.3);
    EXPECT_ERROR(CalculationError, Compute(onLine), kSaturationLineStop);
}

}  // namespace
}  // namespace orvanta
