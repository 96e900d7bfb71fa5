#include "balance/profile.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "coolants/coolants.h"

namespace orvanta {
namespace {

constexpr double kKept = -9876.5;

struct Profile {
    double Gek = kKept, Gis = kKept, Gpe = kKept, Gpp = kKept;
    double TtnPPb = kKept, TtnPPe = kKept, TtnPeB = kKept, TtnPeE = kKept;
    double TtnIsB = kKept, TtnIsE = kKept, TtnEkB = kKept, TtnEkE = kKept;
};

struct Loads {
    double Qek = 10000, Qis = 20000, Qpe = 15000, Qpp = 5000;
};

// Lead–bismuth has a constant heat capacity and no range: every step is one
// exact pass, so the expected temperatures follow by hand.
constexpr char kConstantCp = 'B';
constexpr double kCp = 0.1465;
constexpr double Gtn = 1000, TtnB = 700, TtnE = 400;

double Drop(double Q, double G) { return Q / HeatRetention / (kCp * G); }

Profile Prt(char flag, std::int32_t set, std::int32_t placement, Loads q = {},
            char code = kConstantCp, double tIn = TtnB, double tOut = TtnE, double g = Gtn,
            double pTN = 15) {
    Profile p;
    TTN_PRT(flag, code, set, placement, q.Qek, q.Qis, q.Qpe, q.Qpp, g, pTN, tIn, tOut, p.Gek,
            p.Gis, p.Gpe, p.Gpp, p.TtnPPb, p.TtnPPe, p.TtnPeB, p.TtnPeE, p.TtnIsB, p.TtnIsE,
            p.TtnEkB, p.TtnEkE);
    return p;
}

Profile Ec(std::int32_t set, std::int32_t arrangement, Loads q = {}, char code = kConstantCp,
           double tIn = TtnB, double tOut = TtnE, double g = Gtn, double pTN = 15) {
    Profile p;
    TTN_EC(code, set, arrangement, q.Qek, q.Qis, q.Qpe, g, pTN, tIn, tOut, p.Gek, p.Gis, p.Gpe,
           p.TtnPeB, p.TtnPeE, p.TtnIsB, p.TtnIsE, p.TtnEkB, p.TtnEkE);
    return p;
}

void ExpectProfile(const Profile& got, const Profile& want, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_DOUBLE_EQ(got.Gek, want.Gek);
    EXPECT_DOUBLE_EQ(got.Gis, want.Gis);
    EXPECT_DOUBLE_EQ(got.Gpe, want.Gpe);
    EXPECT_DOUBLE_EQ(got.Gpp, want.Gpp);
    EXPECT_DOUBLE_EQ(got.TtnPPb, want.TtnPPb);
    EXPECT_DOUBLE_EQ(got.TtnPPe, want.TtnPPe);
    EXPECT_DOUBLE_EQ(got.TtnPeB, want.TtnPeB);
    EXPECT_DOUBLE_EQ(got.TtnPeE, want.TtnPeE);
    EXPECT_DOUBLE_EQ(got.TtnIsB, want.TtnIsB);
    EXPECT_DOUBLE_EQ(got.TtnIsE, want.TtnIsE);
    EXPECT_DOUBLE_EQ(got.TtnEkB, want.TtnEkB);
    EXPECT_DOUBLE_EQ(got.TtnEkE, want.TtnEkE);
}

TEST(ProfileWithoutReheater, SetOneStepsOnlyTheEvaporator) {
    const Loads q;
    Profile want;
    want.Gek = want.Gis = Gtn;
    want.Gpe = want.Gpp = 0;
    want.TtnIsB = TtnB;
    want.TtnIsE = TtnB - Drop(q.Qis, Gtn);
    want.TtnEkB = want.TtnIsE;
    want.TtnEkE = TtnE;  // exactly, with no step of its own
    ExpectProfile(Prt('N', 1, 11), want, "TTN_PRT set 1");
    Profile ec = want;
    ec.Gpp = kKept;
    ExpectProfile(Ec(1, 1), ec, "TTN_EC set 1");
    ExpectProfile(Ec(1, 11), ec, "TTN_EC set 1 ignores the superheater placement");
}

TEST(ProfileWithoutReheater, SetTwoRunsDownstreamFromTheInlet) {
    const Loads q;
    Profile want;
    want.Gek = want.Gis = want.Gpe = Gtn;
    want.Gpp = 0;
    want.TtnPeB = TtnB;
    want.TtnPeE = TtnB - Drop(q.Qpe, Gtn);
    want.TtnIsB = want.TtnPeE;
    want.TtnIsE = want.TtnIsB - Drop(q.Qis, Gtn);
    want.TtnEkB = want.TtnIsE;
    want.TtnEkE = want.TtnEkB - Drop(q.Qek, Gtn);
    ExpectProfile(Prt('N', 2, 16), want, "TTN_PRT set 2");
    Profile ec = want;
    ec.Gpp = kKept;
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
    flowsOnly.Gpp = kKept;
    ExpectProfile(Ec(2, 2), flowsOnly, "unknown superheater placement");
    ExpectProfile(Ec(4, 1), flowsOnly, "TTN_EC has no reheater set");
}

// Each placement worked by hand from its coolant path.
TEST(ProfileWithReheater, EveryPlacementFollowsItsCoolantPath) {
    const Loads q;
    struct Case {
        std::int32_t placement;
        Profile want;
    };
    std::vector<Case> cases;
    {
        Profile p;  // (ПП II ПЕ) -> И -> Э
        p.Gpp = Gtn * q.Qpp / (q.Qpp + q.Qpe);
        p.Gpe = Gtn - p.Gpp;
        p.Gis = p.Gek = Gtn;
        p.TtnEkE = TtnE;
        p.TtnEkB = TtnE + Drop(q.Qek, Gtn);
        p.TtnIsE = p.TtnEkB;
        p.TtnIsB = p.TtnIsE + Drop(q.Qis, Gtn);
        p.TtnPeE = p.TtnPPe = p.TtnIsB;
        p.TtnPeB = p.TtnPPb = TtnB;
        cases.push_back({11, p});
    }
    {
        Profile p;  // ПЕ -> (ПП II И) -> Э
        p.Gpp = Gtn * q.Qpp / (q.Qpp + q.Qis);
        p.Gis = Gtn - p.Gpp;
        p.Gpe = p.Gek = Gtn;
        p.TtnEkE = TtnE;
        p.TtnEkB = TtnE + Drop(q.Qek, Gtn);
        p.TtnIsE = p.TtnPPe = p.TtnEkB;
        p.TtnPeB = TtnB;
        p.TtnPeE = TtnB - Drop(q.Qpe, Gtn);
        p.TtnIsB = p.TtnPPb = p.TtnPeE;
        cases.push_back({12, p});
    }
    {
        Profile p;  // ПЕ -> И -> (ПП II Э)
        p.Gpp = Gtn * q.Qpp / (q.Qpp + q.Qek);
        p.Gek = Gtn - p.Gpp;
        p.Gpe = p.Gis = Gtn;
        p.TtnPeB = TtnB;
        p.TtnPeE = TtnB - Drop(q.Qpe, Gtn);
        p.TtnIsB = p.TtnPeE;
        p.TtnIsE = p.TtnIsB - Drop(q.Qis, Gtn);
        p.TtnEkB = p.TtnPPb = p.TtnIsE;
        p.TtnEkE = p.TtnPPe = TtnE;
        cases.push_back({13, p});
    }
    {
        Profile p;  // ПЕ -> (ПП II Э+И)
        p.Gpp = Gtn * q.Qpp / (q.Qpp + q.Qek + q.Qis);
        p.Gek = p.Gis = Gtn - p.Gpp;
        p.Gpe = Gtn;
        p.TtnPeB = TtnB;
        p.TtnPeE = TtnB - Drop(q.Qpe, Gtn);
        p.TtnIsB = p.TtnPPb = p.TtnPeE;
        p.TtnIsE = p.TtnIsB - Drop(q.Qis, p.Gis);  // the branch flow, not Gtn
        p.TtnEkB = p.TtnIsE;
        p.TtnEkE = p.TtnPPe = TtnE;
        cases.push_back({14, p});
    }
    {
        Profile p;  // ПП -> ПЕ -> И -> Э, upstream throughout
        p.Gek = p.Gis = p.Gpe = p.Gpp = Gtn;
        p.TtnEkE = TtnE;
        p.TtnEkB = p.TtnIsE = TtnE + Drop(q.Qek, Gtn);
        p.TtnIsB = p.TtnPeE = p.TtnIsE + Drop(q.Qis, Gtn);
        p.TtnPeB = p.TtnPPe = p.TtnPeE + Drop(q.Qpe, Gtn);
        p.TtnPPb = p.TtnPPe + Drop(q.Qpp, Gtn);
        cases.push_back({15, p});
    }
    {
        Profile p;  // ПЕ -> ПП -> И -> Э, upstream throughout
        p.Gek = p.Gis = p.Gpe = p.Gpp = Gtn;
        p.TtnEkE = TtnE;
        p.TtnEkB = p.TtnIsE = TtnE + Drop(q.Qek, Gtn);
        p.TtnIsB = p.TtnPPe = p.TtnIsE + Drop(q.Qis, Gtn);
        p.TtnPPb = p.TtnPeE = p.TtnPPe + Drop(q.Qpp, Gtn);
        p.TtnPeB = p.TtnPeE + Drop(q.Qpe, Gtn);
        cases.push_back({16, p});
    }
    for (const Case& c : cases) {
        ExpectProfile(Prt('Y', 4, c.placement), c.want,
                      "placement " + std::to_string(c.placement));
    }
}

TEST(ProfileParallelSuperheater, SuperheaterBesideEvaporatorAndEconomizer) {
    const Loads q;
    Profile p;
    p.Gpe = Gtn * q.Qpe / (q.Qpe + q.Qek + q.Qis);
    p.Gek = p.Gis = Gtn - p.Gpe;
    p.TtnEkE = TtnE;
    p.TtnEkB = TtnE + Drop(q.Qek, p.Gek);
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
// loads round differently when the group's two are added first.
TEST(ProfileSplits, ThreeLoadDenominatorsSumLeftToRight) {
    Loads q;
    q.Qek = 10000.2;
    q.Qis = 33000.3;
    q.Qpe = 1000.1;
    q.Qpp = 1000.1;
    EXPECT_EQ(Prt('Y', 4, 14, q).Gpp, Gtn * q.Qpp / (q.Qpp + q.Qek + q.Qis));
    EXPECT_EQ(Ec(2, 11, q).Gpe, Gtn * q.Qpe / (q.Qpe + q.Qek + q.Qis));
}

TEST(ProfileSplits, AZeroLoadSumIsAnArithmeticFault) {
    Loads q;
    q.Qpp = q.Qpe = 0;
    EXPECT_THROW(Prt('Y', 4, 11, q), ArithmeticFault);
    Loads e;
    e.Qpe = e.Qek = e.Qis = 0;
    EXPECT_THROW(Ec(2, 11, e), ArithmeticFault);
}

TEST(ProfileSplits, ABranchWithoutFlowStopsInTheStep) {
    Loads q;
    q.Qek = q.Qis = 0;  // all the flow goes through the reheater
    EXPECT_THROW(Prt('Y', 4, 14, q), CalculationError);
}

TEST(ProfileEnds, AZeroEndTemperatureStopsInTheFirstStep) {
    for (const std::int32_t placement : {11, 12, 15, 16}) {
        EXPECT_THROW(Prt('Y', 4, placement, {}, kConstantCp, TtnB, 0.0), CalculationError)
            << placement;
    }
    for (const std::int32_t placement : {12, 13, 14}) {
        EXPECT_THROW(Prt('Y', 4, placement, {}, kConstantCp, 0.0, TtnE), CalculationError)
            << placement;
    }
    EXPECT_THROW(Prt('N', 1, 11, {}, kConstantCp, 0.0, TtnE), CalculationError);
    EXPECT_THROW(Prt('N', 2, 11, {}, kConstantCp, 0.0, TtnE), CalculationError);
}

// A profile worked from a flow that G_TN balanced over the whole generator
// comes back to the given outlet: within the backward T_PH for water, within
// the per-section heat-capacity iteration for the others.
TEST(ProfileEnds, ABalancedProfileReturnsToTheOutletTemperature) {
    struct Case {
        char code;
        double pTN, tIn, tOut, tolerance;
    };
    const Case cases[] = {{'W', 15.7, 320, 290, 0.1}, {'N', 0, 525, 320, 1.0},
                          {'C', 0, 700, 400, 3.0}};
    for (const Case& c : cases) {
        Loads q;
        double g = 0;
        G_TN(c.code, c.pTN, c.tIn, c.tOut, q.Qek, q.Qis, q.Qpe, 0, g);
        EXPECT_NEAR(Prt('N', 2, 11, q, c.code, c.tIn, c.tOut, g, c.pTN).TtnEkE, c.tOut,
                    c.tolerance)
            << c.code;
        G_TN(c.code, c.pTN, c.tIn, c.tOut, q.Qek, q.Qis, q.Qpe, q.Qpp, g);
        EXPECT_NEAR(Prt('Y', 4, 15, q, c.code, c.tIn, c.tOut, g, c.pTN).TtnPPb, c.tIn,
                    c.tolerance)
            << c.code;
        EXPECT_NEAR(Prt('Y', 4, 16, q, c.code, c.tIn, c.tOut, g, c.pTN).TtnPeB, c.tIn,
                    c.tolerance)
            << c.code;
    }
}

}  // namespace
}  // namespace orvanta
