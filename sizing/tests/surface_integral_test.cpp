// The piecewise adaptive integral against closed forms (the constant-U
// surface Q/(U·LMTD) among them) and a fine midpoint sum.
#include "sizing/surface_integral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "common/errors.h"
#include "common/testing/test_support.h"

namespace orvanta {
namespace {

TEST(SurfaceIntegral, ConstantUIsLoadOverULmtd) {
    // A counter-flow section with both lines straight in q: the gap runs
    // linearly from gapIn at q = 0 to gapOut at q = Q, and ∫dq/(U·gap) =
    // Q/(U·LMTD), LMTD = (gapOut − gapIn)/ln(gapOut/gapIn).
    struct Row {
        double Q, U, gapIn, gapOut;
    };
    const Row rows[] = {
        {1e8, 3000, 30, 60}, {5e7, 800, 5, 150}, {2e6, 12000, 40, 40.4}, {1e8, 3000, 0.5, 200}};
    for (const Row& r : rows) {
        const auto f = [&](double q) {
            return 1 / (r.U * (r.gapIn + (r.gapOut - r.gapIn) * q / r.Q));
        };
        const double lmtd = (r.gapOut - r.gapIn) / std::log(r.gapOut / r.gapIn);
        const double F = r.Q / (r.U * lmtd);
        const Integral I = IntegrateByPieces(f, {0, r.Q}, 1e-7, "test");
        EXPECT_NEAR(I.value, F, 1e-7 * F) << r.gapIn << " " << r.gapOut;
    }
}

TEST(SurfaceIntegral, StepInUAtABreakAgainstAFineMidpointSum) {
    // U jumps from 1500 to 4000 at dryout, q = 0.7 of the load; the gap is
    // curved. Each side by a midpoint sum of 2e5 strips, error O(h²) ≈ 1e-11.
    const double Q = 1e8, qd = 0.7 * Q;
    const auto gap = [&](double q) { return 20 + 60 * q / Q + 15 * std::sin(3 * q / Q); };
    const auto f = [&](double q) { return 1 / ((q < qd ? 1500.0 : 4000.0) * gap(q)); };
    double midpoint = 0;
    for (const auto& [a, b] : {std::pair{0.0, qd}, std::pair{qd, Q}}) {
        const int n = 200000;
        const double h = (b - a) / n;
        for (int i = 0; i < n; ++i) midpoint += f(a + (i + 0.5) * h) * h;
    }
    const Integral I = IntegrateByPieces(f, {0, qd, Q}, 1e-7, "test");
    EXPECT_NEAR(I.value, midpoint, 1e-8 * midpoint);
}

TEST(SurfaceIntegral, KronrodRuleIsExactForPolynomials) {
    for (int k : {0, 1, 7, 13, 22}) {
        const Integral I =
            IntegrateByPieces([&](double x) { return std::pow(x, k); }, {0, 1}, 1e-13, "test");
        EXPECT_NEAR(I.value, 1.0 / (k + 1), 1e-14) << k;
    }
}

TEST(SurfaceIntegral, StopsAtThePieceLimit) {
    // Some 16,000 periods: more than kMaxSubintervals pieces can follow.
    EXPECT_ERROR(CalculationError,
                 IntegrateByPieces([](double x) { return 2 + std::sin(1e5 * x); }, {0, 1}, 1e-7,
                                   "economizer surface"),
                 "economizer surface: the integral has not reached a relative accuracy of 1e-07 "
                 "in 2000 pieces");
}

std::vector<double> Values(double (*f)(double), double a, double b, int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(f(a + (b - a) * i / (n - 1)));
    return v;
}

TEST(RombergEstimate, ClosedFormsFromEvenlySpacedValues) {
    // ∫₀¹ eˣ = e − 1, ∫₀^π sin = 2, ∫₁² 1/x = ln 2; 33 values each.
    struct Row {
        double (*f)(double);
        double a, b, exact;
    };
    const Row rows[] = {{[](double x) { return std::exp(x); }, 0, 1, std::exp(1.0) - 1},
                        {[](double x) { return std::sin(x); }, 0, std::numbers::pi, 2},
                        {[](double x) { return 1 / x; }, 1, 2, std::log(2.0)}};
    for (const Row& r : rows) {
        const PieceEstimate e = RombergEstimate(Values(r.f, r.a, r.b, 33), r.a, r.b);
        EXPECT_NEAR(e.value, r.exact, 1e-11 * r.exact);
        // A bound, well above the true error, yet small for a smooth function.
        EXPECT_GT(e.error, std::fabs(e.value - r.exact));
        EXPECT_LT(e.error, 1e-5 * r.exact);
    }
}

TEST(RombergEstimate, AnEndSingularityShowsInTheError) {
    // √x at 0: the extrapolation does not converge, and the error says so.
    const PieceEstimate e =
        RombergEstimate(Values([](double x) { return std::sqrt(x); }, 0, 1, 33), 0, 1);
    EXPECT_GT(e.error, std::fabs(e.value - 2.0 / 3.0));
    EXPECT_GT(e.error, 1e-4);
}

TEST(RombergEstimate, RefusesOtherCounts) {
    for (int n : {3, 4, 6, 32})
        EXPECT_THROW(RombergEstimate(std::vector<double>(n, 1.0), 0, 1), CalculationError) << n;
}

TEST(SurfaceIntegral, FirstEstimatesStandUntilTheirPieceIsHalved) {
    // A good first estimate is taken as it stands; a poor one (its error too
    // large) is replaced by the rules on the halves.
    const auto f = [](double x) { return std::exp(x); };
    int calls = 0;
    const auto counted = [&](double x) {
        ++calls;
        return f(x);
    };
    const double exact = std::exp(2.0) - 1;
    const std::vector<PieceHints> good = {{PieceEstimate{std::exp(1.0) - 1, 0}}, {}};
    const Integral I = IntegrateByPieces(counted, {0, 1, 2}, good, 1e-10, "test");
    EXPECT_NEAR(I.value, exact, 1e-10 * exact);
    EXPECT_EQ(calls, 15);  // the second piece's rule only
    const std::vector<PieceHints> poor = {{PieceEstimate{1.5, 0.3}}, {PieceEstimate{4.7, 0.1}}};
    EXPECT_NEAR(IntegrateByPieces(f, {0, 1, 2}, poor, 1e-10, "test").value, exact, 1e-10 * exact);
}

TEST(SurfaceIntegral, PowersAtTheEndsAgainstClosedForms) {
    // ∫₀¹ x^0.3 = 1/1.3 and ∫₀¹ (1 − x)^0.4 = 1/1.4, with the end hinted or
    // not, and both ends of x^0.2·(1 − x)^0.6 = B(1.2, 1.6), of Γ's closed form;
    // the hint must not spoil a smooth integrand either (eˣ).
    struct Row {
        double (*f)(double);
        bool start, end;
        double exact;
    };
    const double beta = std::tgamma(1.2) * std::tgamma(1.6) / std::tgamma(2.8);
    const Row rows[] = {
        {[](double x) { return std::pow(x, 0.3); }, true, false, 1 / 1.3},
        {[](double x) { return std::pow(x, 0.3); }, false, false, 1 / 1.3},
        {[](double x) { return std::pow(1 - x, 0.4); }, false, true, 1 / 1.4},
        {[](double x) { return std::pow(x, 0.2) * std::pow(1 - x, 0.6); }, true, true, beta},
        {[](double x) { return std::exp(x); }, true, true, std::exp(1.0) - 1},
    };
    for (const Row& r : rows) {
        const std::vector<PieceHints> hints = {{std::nullopt, r.start, r.end}};
        const Integral I = IntegrateByPieces(r.f, {0, 1}, hints, 1e-10, "test");
        EXPECT_NEAR(I.value, r.exact, 1e-10 * r.exact) << r.start << r.end << r.exact;
    }
}

TEST(SurfaceIntegral, EmptyPiecesAreSkipped) {
    const Integral I = IntegrateByPieces([](double) { return 2.0; }, {0, 0, 1, 1, 3}, 1e-7, "test");
    EXPECT_DOUBLE_EQ(I.value, 6);
    EXPECT_EQ(I.pieces, 2);
}

}  // namespace
}  // namespace orvanta
