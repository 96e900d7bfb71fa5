#include "balance/profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.h"
#include "common/testing/test_support.h"
#include "coolants/coolants.h"

namespace orvanta {
namespace {

using test::kNotWritten;

struct Profile {
    double Gek = kNotWritten, Gis = kNotWritten, Gpe = kNotWritten, Gpp = kNotWritten;
    double TtnPPb = kNotWritten, TtnPPe = kNotWritten, TtnPeB = kNotWritten, TtnPeE = kNotWritten;
    double TtnIsB = kNotWritten, TtnIsE = kNotWritten, TtnEkB = kNotWritten, TtnEkE = kNotWritten;
};

struct Loads {
    double Qek = 10000, Qis = 20000, Qpe = 15000, Qpp = 5000;
};

// Lead–bismuth has a constant heat capacity and no range: every step is one
// exact pass, so the expected temperatures follow by hand. At 1000 kg/s the
// coolant gives the water 0.98 · 0.1465 · 1000 = 143.57 kW per kelvin it
// cools, so each load of Loads drops it by the load over 143.57.
constexpr CoolantCode kConstantCp = 'B';
constexpr double Gtn = 1000, TtnB = 700, TtnE = 400;
constexpr double kDropEk = 69.652434352580623;  // 10000 / 143.57
constexpr double kDropIs = 139.30486870516125;  // 20000 / 143.57
constexpr double kDropPe = 104.47865152887093;  // 15000 / 143.57
constexpr double kDropPp = 34.826217176290311;  // 5000 / 143.57

// Temperatures summed from the drops above agree to about 1e-13 K.
constexpr double kTolerance = 1e-9;

Profile Prt(char flag, std::int32_t set, std::int32_t placement, Loads q = {},
            CoolantCode code = kConstantCp, double tIn = TtnB, double tOut = TtnE, double g = Gtn,
            double pTN = 15) {
    Profile p;
    TTN_PRT(flag, code, set, placement, q.Qek, q.Qis, q.Qpe, q.Qpp, g, pTN, tIn, tOut, p.Gek, p.Gis,
            p.Gpe, p.Gpp, p.TtnPPb, p.TtnPPe, p.TtnPeB, p.TtnPeE, p.TtnIsB, p.TtnIsE, p.TtnEkB,
            p.TtnEkE);
    return p;
}

Profile Ec(std::int32_t set, std::int32_t arrangement, Loads q = {}, CoolantCode code = kConstantCp,
           double tIn = TtnB, double tOut = TtnE, double g = Gtn, double pTN = 15) {
    Profile p;
    TTN_EC(code, set, arrangement, q.Qek, q.Qis, q.Qpe, g, pTN, tIn, tOut, p.Gek, p.Gis, p.Gpe,
           p.TtnPeB, p.TtnPeE, p.TtnIsB, p.TtnIsE, p.TtnEkB, p.TtnEkE);
    return p;
}

void ExpectProfile(const Profile& got, const Profile& want, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(got.Gek, want.Gek, kTolerance);
    EXPECT_NEAR(got.Gis, want.Gis, kTolerance);
    EXPECT_NEAR(got.Gpe, want.Gpe, kTolerance);
    EXPECT_NEAR(got.Gpp, want.Gpp, kTolerance);
    EXPECT_NEAR(got.TtnPPb, want.TtnPPb, kTolerance);
    EXPECT_NEAR(got.TtnPPe, want.TtnPPe, kTolerance);
    EXPECT_NEAR(got.TtnPeB, want.TtnPeB, kTolerance);
    EXPECT_NEAR(got.TtnPeE, want.TtnPeE, kTolerance);
    EXPECT_NEAR(got.TtnIsB, want.TtnIsB, kTolerance);
    EXPECT_NEAR(got.TtnIsE, want.TtnIsE, kTolerance);
    EXPECT_NEAR(got.TtnEkB, want.TtnEkB, kTolerance);
    EXPECT_NEAR(got.TtnEkE, want.TtnEkE, kTolerance);
}

TEST(ProfileWithoutReheater, SetOneStepsOnlyTheEvaporator) {
    Profile want;
    want.Gek = want.Gis = Gtn;
    want.Gpe = want.Gpp = 0;
    want.TtnIsB = TtnB;
    want.TtnIsE = TtnB - kDropIs;
    want.TtnEkB = want.TtnIsE;
    want.TtnEkE = TtnE;  // exactly, with no step of its own
    ExpectProfile(Prt('N', 1, 11), want, "TTN_PRT set 1");
    Profile ec = want;
    ec.Gpp = kNotWritten;
    ExpectProfile(Ec(1, 1), ec, "TTN_EC set 1");
    ExpectProfile(Ec(1, 11), ec, "TTN_EC set 1 ignores the superheater placement");
}

TEST(ProfileWithoutReheater, SetTwoRunsDownstreamFromTheInlet) {
    Profile want;
    want.Gek = want.Gis = want.Gpe = Gtn;
    want.Gpp = 0;
    want.TtnPeB = TtnB;
    want.TtnPeE = TtnB - kDropPe;
    want.TtnIsB = want.TtnPeE;
    want.TtnIsE = want.TtnIsB - kDropIs;
    want.TtnEkB = want.TtnIsE;
    want.TtnEkE = want.TtnEkB - kDropEk;
    ExpectProfile(Prt('N', 2, 16), want, "TTN_PRT set 2");
    Profile ec = want;
    ec.Gpp = kNotWritten;
    ExpectProfile(Ec(2, 1), ec, "TTN_EC set 2, series");
}

TEST(ProfileWithoutReheater, CombinationsWithoutAPathSetOnlyTheFlows) {
    Profile flowsOnly;
    flowsOnly.Gek = flowsOnly.Gis = flowsOnly.Gpe = flowsOnly.Gpp = Gtn;
    ExpectProfile(Prt('Y', 2, 11), flowsOnly, "reheater flag with set 2");
    ExpectProfile(Prt('X', 4, 11), flowsOnly, "unknown reheater letter");
    ExpectProfile(Prt('Y', 4, 17), flowsOnly, "unknown placement");
    flowsOnly.Gpp = 0;
    ExpectProfile(Prt('N', 4, 11), flowsOnly, "set 4 without the reheater flag");
    ExpectProfile(Prt('N', 3, 11), flowsOnly, "unknown set");
    flowsOnly.Gpp = kNotWritten;
    ExpectProfile(Ec(2, 2), flowsOnly, "unknown superheater placement");
    ExpectProfile(Ec(4, 1), flowsOnly, "TTN_EC has no reheater set");
}

// Each placement worked by hand from its coolant path. A branch beside a
// parallel group takes the share of Gtn its load has in the group's.
TEST(ProfileWithReheater, EveryPlacementFollowsItsCoolantPath) {
    struct Case {
        std::int32_t placement;
        Profile want;
    };
    std::vector<Case> cases;
    {
        Profile p;    // (ПП II ПЕ) -> И -> Э
        p.Gpp = 250;  // 5000 of 20000 kW
        p.Gpe = 750;
        p.Gis = p.Gek = Gtn;
        p.TtnEkE = TtnE;
        p.TtnEkB = TtnE + kDropEk;
        p.TtnIsE = p.TtnEkB;
        p.TtnIsB = p.TtnIsE + kDropIs;
        p.TtnPeE = p.TtnPPe = p.TtnIsB;
        p.TtnPeB = p.TtnPPb = TtnB;
        cases.push_back({11, p});
    }
    {
        Profile p;    // ПЕ -> (ПП II И) -> Э
        p.Gpp = 200;  // 5000 of 25000 kW
        p.Gis = 800;
        p.Gpe = p.Gek = Gtn;
        p.TtnEkE = TtnE;
        p.TtnEkB = TtnE + kDropEk;
        p.TtnIsE = p.TtnPPe = p.TtnEkB;
        p.TtnPeB = TtnB;
        p.TtnPeE = TtnB - kDropPe;
        p.TtnIsB = p.TtnPPb = p.TtnPeE;
        cases.push_back({12, p});
    }
    {
        Profile p;           // ПЕ -> И -> (ПП II Э)
        p.Gpp = 1000.0 / 3;  // 5000 of 15000 kW
        p.Gek = 2000.0 / 3;
        p.Gpe = p.Gis = Gtn;
        p.TtnPeB = TtnB;
        p.TtnPeE = TtnB - kDropPe;
        p.TtnIsB = p.TtnPeE;
        p.TtnIsE = p.TtnIsB - kDropIs;
        p.TtnEkB = p.TtnPPb = p.TtnIsE;
        p.TtnEkE = p.TtnPPe = TtnE;
        cases.push_back({13, p});
    }
    {
        Profile p;           // ПЕ -> (ПП II Э+И)
        p.Gpp = 1000.0 / 7;  // 5000 of 35000 kW
        p.Gek = p.Gis = 6000.0 / 7;
        p.Gpe = Gtn;
        p.TtnPeB = TtnB;
        p.TtnPeE = TtnB - kDropPe;
        p.TtnIsB = p.TtnPPb = p.TtnPeE;
        // At the branch flow, not Gtn: 20000 / (143.57 · 6/7).
        p.TtnIsE = p.TtnIsB - 162.52234682268812;
        p.TtnEkB = p.TtnIsE;
        p.TtnEkE = p.TtnPPe = TtnE;
        cases.push_back({14, p});
    }
    {
        Profile p;  // ПП -> ПЕ -> И -> Э, upstream throughout
        p.Gek = p.Gis = p.Gpe = p.Gpp = Gtn;
        p.TtnEkE = TtnE;
        p.TtnEkB = p.TtnIsE = TtnE + kDropEk;
        p.TtnIsB = p.TtnPeE = p.TtnIsE + kDropIs;
        p.TtnPeB = p.TtnPPe = p.TtnPeE + kDropPe;
        p.TtnPPb = p.TtnPPe + kDropPp;
        cases.push_back({15, p});
    }
    {
        Profile p;  // ПЕ -> ПП -> И -> Э, upstream throughout
        p.Gek = p.Gis = p.Gpe = p.Gpp = Gtn;
        p.TtnEkE = TtnE;
        p.TtnEkB = p.TtnIsE = TtnE + kDropEk;
        p.TtnIsB = p.TtnPPe = p.TtnIsE + kDropIs;
        p.TtnPPb = p.TtnPeE = p.TtnPPe + kDropPp;
        p.TtnPeB = p.TtnPeE + kDropPe;
        cases.push_back({16, p});
    }
    for (const Case& c : cases) {
        ExpectProfile(Prt('Y', 4, c.placement), c.want, "placement " + std::to_string(c.placement));
    }
}

TEST(ProfileParallelSuperheater, SuperheaterBesideEvaporatorAndEconomizer) {
    Profile p;
    p.Gpe = 1000.0 / 3;  // 15000 of 45000 kW
    p.Gek = p.Gis = 2000.0 / 3;
    p.TtnEkE = TtnE;
    p.TtnEkB = TtnE + 104.47865152887093;  // 10000 / (143.57 · 2/3)
    p.TtnIsE = p.TtnEkB;
    p.TtnIsB = TtnB;
    p.TtnPeB = TtnB;
    p.TtnPeE = TtnE;
    ExpectProfile(Ec(2, 11), p, "TTN_EC arrangement 11");
}

TEST(ProfileSplits, BranchFlowsAddUpToTheCoolantFlow) {
    const Loads loads[] = {
        {},
        {1, 2, 3, 4},
        {123456.789, 3.3e4, 7.7e3, 0.001},
        {0.1, 0.2, 0.3, 0.7},
        {5e5, 1e6, 2.5e5, 3.1e5},
    };
    const double flows[] = {1000, 0.37, 12345.678};
    for (const Loads& q : loads) {
        for (const double g : flows) {
            const Profile p11 = Prt('Y', 4, 11, q, kConstantCp, TtnB, TtnE, g);
            EXPECT_EQ(p11.Gpp + p11.Gpe, g);
            const Profile p12 = Prt('Y', 4, 12, q, kConstantCp, TtnB, TtnE, g);
            EXPECT_EQ(p12.Gpp + p12.Gis, g);
            const Profile p13 = Prt('Y', 4, 13, q, kConstantCp, TtnB, TtnE, g);
            EXPECT_EQ(p13.Gpp + p13.Gek, g);
            const Profile p14 = Prt('Y', 4, 14, q, kConstantCp, TtnB, TtnE, g);
            EXPECT_EQ(p14.Gpp + p14.Gek, g);
            EXPECT_EQ(p14.Gis, p14.Gek);
            const Profile e11 = Ec(2, 11, q, kConstantCp, TtnB, TtnE, g);
            EXPECT_EQ(e11.Gpe + e11.Gek, g);
            EXPECT_EQ(e11.Gis, e11.Gek);
        }
    }
}

// A three-load denominator is summed left to right, branch load first; these
// loads round differently when the group's two are added first. In doubles
// (1000.1 + 10000.2) + 33000.3 is 44000.600000000006 and 1000.1 + (10000.2 +
// 33000.3) is 44000.6; 1000 · 1000.1 over them gives 22.729235510424854 and
// 22.729235510424857.
TEST(ProfileSplits, ThreeLoadDenominatorsSumLeftToRight) {
    Loads q;
    q.Qek = 10000.2;
    q.Qis = 33000.3;
    q.Qpe = 1000.1;
    q.Qpp = 1000.1;
    EXPECT_EQ(Prt('Y', 4, 14, q).Gpp, 22.729235510424854);
    EXPECT_EQ(Ec(2, 11, q).Gpe, 22.729235510424854);
}

TEST(ProfileSplits, AZeroLoadSumIsAnArithmeticFault) {
    // The branch's share is 0 / 0.
    constexpr char kInvalid[] = "Invalid floating point operation";
    Loads q;
    q.Qpp = q.Qpe = 0;
    EXPECT_ERROR(ArithmeticFault, Prt('Y', 4, 11, q), kInvalid);
    Loads e;
    e.Qpe = e.Qek = e.Qis = 0;
    EXPECT_ERROR(ArithmeticFault, Ec(2, 11, e), kInvalid);
}

TEST(ProfileSplits, ABranchWithoutFlowStopsInTheStep) {
    Loads q;
    q.Qek = q.Qis = 0;  // all the flow goes through the reheater
    EXPECT_ERROR(CalculationError, Prt('Y', 4, 14, q),
                 "T_TN: coolant flow through the section is zero");
}

// T_TN is handed the zero end as the known one and a zero for the end wanted.
TEST(ProfileEnds, AZeroEndTemperatureStopsInTheFirstStep) {
    const struct {
        char flag;
        std::int32_t set, placement;
        double tIn, tOut;
    } cases[] = {
        // worked up from the outlet
        {'Y', 4, 11, TtnB, 0},
        {'Y', 4, 12, TtnB, 0},
        {'Y', 4, 15, TtnB, 0},
        {'Y', 4, 16, TtnB, 0},
        // worked down from the inlet
        {'Y', 4, 12, 0, TtnE},
        {'Y', 4, 13, 0, TtnE},
        {'Y', 4, 14, 0, TtnE},
        {'N', 1, 11, 0, TtnE},
        {'N', 2, 11, 0, TtnE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.flag) + " set " + std::to_string(c.set) + " placement " +
                     std::to_string(c.placement) + (c.tIn == 0 ? ", inlet 0" : ", outlet 0"));
        EXPECT_ERROR(CalculationError,
                     Prt(c.flag, c.set, c.placement, {}, kConstantCp, c.tIn, c.tOut),
                     "T_TN: both coolant end temperatures of the section are zero, none is known");
    }
}

// A profile worked from a flow that G_TN balanced over the whole generator
// comes back to the given outlet: within the backward T_PH for water, within
// the per-section heat-capacity iteration for the others.
TEST(ProfileEnds, ABalancedProfileReturnsToTheOutletTemperature) {
    struct Case {
        char code;
        double pTN, tIn, tOut, tolerance;
    };
    const Case cases[] = {
        {'W', 15.7, 320, 290, 0.1}, {'N', 0, 525, 320, 1.0}, {'C', 0, 700, 400, 3.0}};
    for (const Case& c : cases) {
        Loads q;
        double g = 0;
        G_TN(c.code, c.pTN, c.tIn, c.tOut, q.Qek, q.Qis, q.Qpe, 0, g);
        EXPECT_NEAR(Prt('N', 2, 11, q, c.code, c.tIn, c.tOut, g, c.pTN).TtnEkE, c.tOut, c.tolerance)
            << c.code;
        G_TN(c.code, c.pTN, c.tIn, c.tOut, q.Qek, q.Qis, q.Qpe, q.Qpp, g);
        EXPECT_NEAR(Prt('Y', 4, 15, q, c.code, c.tIn, c.tOut, g, c.pTN).TtnPPb, c.tIn, c.tolerance)
            << c.code;
        EXPECT_NEAR(Prt('Y', 4, 16, q, c.code, c.tIn, c.tOut, g, c.pTN).TtnPeB, c.tIn, c.tolerance)
            << c.code;
    }
}

}  // namespace
}  // namespace orvanta
