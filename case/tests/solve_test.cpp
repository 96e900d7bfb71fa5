// Goal seek on roots known from independent numbers, and each way it stops.
#include "case/solve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "case/case_file.h"
#include "case/testing/case_with.h"
#include "common/testing/test_support.h"
#include "water/water.h"

namespace orvanta {
namespace {

using test::CaseWith;

SolveRequest Request(const char* vary, double lo, double hi, const char* target, double value) {
    return {*FindStudyInput(vary), lo, hi, *FindStudyTarget(target), value};
}

// The saturation pressure of IF97's region 4 at T, K (its equation 30, the
// inverse of the saturation temperature the case computes).
double SaturationPressure(double T) {
    const double n[] = {0,
                        0.11670521452767e4,
                        -0.72421316703206e6,
                        -0.17073846940092e2,
                        0.12020824702470e5,
                        -0.32325550322333e7,
                        0.14915108613530e2,
                        -0.48232657361591e4,
                        0.40511340542057e6,
                        -0.23855557567849,
                        0.65017534844798e3};
    const double theta = T + n[9] / (T - n[10]);
    const double A = theta * theta + n[1] * theta + n[2];
    const double B = n[3] * theta * theta + n[4] * theta + n[5];
    const double C = n[6] * theta * theta + n[7] * theta + n[8];
    return std::pow(2 * C / (-B + std::sqrt(B * B - 4 * A * C)), 4);
}

struct Root {
    const char* what;
    SgCase start;
    SolveRequest request;
    double root;
};

TEST(Solve, FindsRootsKnownFromIndependentNumbers) {
    // Once-through with a superheater: the load is D times the rise from
    // feedwater to live steam, a straight line through zero.
    const double rise = H_PT(14, 490) - H_PT(14, 210);
    const Root roots[] = {
        {"Ts = 300 °C", CaseWith({}), Request("pRT", 5, 12, "Ts", 300), SaturationPressure(573.15)},
        {"Ts = 250 °C, natural circulation, water coolant",
         CaseWith({"CoolantCode=W", "EvaporatorKind=E", "SectionSet=1", "pTN=15.7", "TtnB=320",
                   "TtnE=290", "Tpw=150"}),
         Request("pRT", 1, 4, "Ts", 250), SaturationPressure(523.15)},
        {"Qpg = 300 MW", CaseWith({}), Request("D", 10, 500, "Qpg", 300000), 300000 / rise},
        {"Qpg = 120 MW, lead", CaseWith({"CoolantCode=P"}), Request("D", 1, 1000, "Qpg", 120000),
         120000 / rise},
    };
    for (const Root& r : roots) {
        SCOPED_TRACE(r.what);
        const SolveResult s = Solve(r.start, r.request);
        EXPECT_NEAR(s.x, r.root, 1e-9 * r.root);
        EXPECT_LE(s.evaluations, kSolveEvaluations);
        EXPECT_EQ(s.solved.*r.request.vary.input()->real, s.x);
    }
}

// Where no closed form is at hand the root is checked by its definition:
// the result at x hits the target, and x lies in the bracket.
TEST(Solve, HitsTheTargetOnSeveralCoolantsAndBothEvaporators) {
    const Root cases[] = {
        {"sodium once-through, pinch 40 °C", CaseWith({}), Request("TtnB", 500, 700, "dtminIs", 40),
         0},
        {"helium natural circulation, pinch 60 °C",
         CaseWith({"CoolantCode=H", "EvaporatorKind=E", "pRT=6.3", "TtnE=300", "Tpar=400"}),
         Request("TtnB", 500, 900, "dtminIs", 60), 0},
        {"CO2 once-through, coolant flow 1000 kg/s", CaseWith({"CoolantCode=C"}),
         Request("TtnE", 300, 330, "Gtn", 1000), 0},
    };
    for (const Root& c : cases) {
        SCOPED_TRACE(c.what);
        const SolveResult s = Solve(c.start, c.request);
        EXPECT_GE(s.x, c.request.lo);
        EXPECT_LE(s.x, c.request.hi);
        EXPECT_NEAR(s.solved.*c.request.target.result()->value, c.request.value,
                    1e-9 * std::fabs(c.request.value));
    }
}

TEST(Solve, ReportsEachWayItStops) {
    struct Stop {
        const char* what;
        SgCase start;
        SolveRequest request;
        const char* kind;
        const char* message;
    };
    const Stop stops[] = {
        {"not bracketed", CaseWith({}), Request("D", 100, 200, "Qpg", 1e9), "not_bracketed",
         nullptr},
        {"a failing end", CaseWith({}), Request("TtnE", 200, 330, "dtminIs", 25), "calc",
         "at TtnE = 200:  Процедура T_NAP для расчета среднего темп.напора.\n"
         " Некорректное задание температур теплоносителей.  "},
        {"a failing point inside", CaseWith({}), Request("D", -100, 100, "Qpg", 0), "calc",
         "at D = 0: T_TN: coolant flow through the section is zero"},
        {"an arithmetic fault at an end", CaseWith({}), Request("TtnE", 300, 525, "Gtn", 1000),
         "arith", "at TtnE = 525: Floating point division by zero"},
    };
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.what);
        try {
            Solve(s.start, s.request);
            ADD_FAILURE() << "solved";
        } catch (const SolveError& e) {
            EXPECT_STREQ(e.kind(), s.kind);
            if (s.message != nullptr) {
                EXPECT_EQ(e.what(), std::string(s.message));
            }
        }
    }
    // The bracket's two values in the message: D times the rise at 100 and 200 kg/s.
    const std::string message = test::MessageOf<SolveError>(
        [] { Solve(CaseWith({}), Request("D", 100, 200, "Qpg", 1e9)); });
    EXPECT_EQ(message.rfind("Qpg = 1e+09 is not bracketed: Qpg(D = 100) = 239338.4", 0), 0u);
    EXPECT_NE(message.find(", Qpg(D = 200) = 478676.8"), std::string::npos);
}

// Set 4, with the reheater: its load Qpp drops from about 58,080 kW to
// 38,318 kW as its inlet steam quality XppB passes 1. Brent's bracket closes
// on that step; its answer is no root.
TEST(Solve, AJumpOfTheResultIsNoRoot) {
    const SgCase start = CaseWith({"SectionSet=4"});
    try {
        const SolveResult s = Solve(start, Request("XppB", 0, 3, "Qpp", 40000));
        ADD_FAILURE() << "solved at XppB = " << s.x << ", Qpp = " << s.solved.Qpp;
    } catch (const SolveError& e) {
        EXPECT_STREQ(e.kind(), "discontinuous");
        double before = 0, after = 0, x = 0;
        ASSERT_EQ(std::sscanf(e.what(),
                              "the result jumps from %lf to %lf at x = %lf, the target lies in the "
                              "jump",
                              &before, &after, &x),
                  3)
            << e.what();
        EXPECT_NEAR(before, 58080, 1);
        EXPECT_NEAR(after, 38318, 1);
        EXPECT_NEAR(x, 1, 1e-9);
    }
    // Targets the result takes below XppB = 1, where it falls smoothly, are hit.
    for (const double target : {60000.0, 100000.0, 200000.0}) {
        const SolveResult s = Solve(start, Request("XppB", 0, 3, "Qpp", target));
        EXPECT_LT(s.x, 1) << target;
        EXPECT_NEAR(s.solved.Qpp, target, 1e-9 * target) << target;
    }
}

// The messages name no option; what each is about says which argument.
TEST(Solve, RefusesARequestItCannotRun) {
    using Of = ArgumentError::Of;
    const SgCase c = CaseWith({});
    const struct {
        SolveRequest request;
        Of of;
        const char* message;
    } cases[] = {
        {Request("Kz", 1, 5, "Qpg", 1), Of::Vary, "the field is not a real input of the case"},
        {Request("D", 1, 5, "Tz", 1), Of::Target, "Tz is not computed by the case's scheme"},
        {Request("D", 5, 5, "Qpg", 1), Of::Vary, "LO 5 is not below HI 5"},
    };
    for (const auto& r : cases) {
        try {
            Solve(c, r.request);
            ADD_FAILURE() << r.message << ": solved";
        } catch (const ArgumentError& e) {
            EXPECT_EQ(std::string(e.what()), r.message);
            EXPECT_EQ(e.of(), r.of) << r.message;
        }
    }
}

}  // namespace
}  // namespace orvanta
