// The remembered inverse against closed-form inverses, against the bracket of
// the whole stretch, and where it must not trust what it remembers.
#include "sizing/remembered_inverse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "common/testing/random_draw.h"

namespace orvanta {
namespace {

constexpr double kTol = 1e-15;
const auto kAlwaysRising = [](double t1, double t2) { return t1 < t2; };
const auto kNeverTrusted = [](double, double) { return false; };

// The y values of a stretch in a scrambled order, as the sizing asks for them.
std::vector<double> ScrambledFractions(int n) {
    test::RandomDraw d(20261217);
    std::vector<double> u;
    for (int i = 0; i < n; ++i) u.push_back(d.Unit());
    return u;
}

TEST(RememberedInverse, ClosedFormInverses) {
    // eˣ on [0.1, 3] (inverse ln y) and t² + t on [1, 4] (the quadratic's
    // root in its stable form), each root within the bracket's width of it.
    struct Row {
        double (*f)(double);
        double (*inverse)(double);
        double a, b;
    };
    const Row rows[] = {
        {[](double t) { return std::exp(t); }, [](double y) { return std::log(y); }, 0.1, 3},
        {[](double t) { return t * t + t; },
         [](double y) { return 2 * y / (1 + std::sqrt(1 + 4 * y)); }, 1, 4},
    };
    for (const Row& r : rows) {
        RememberedInverse inverse(r.a, r.f(r.a), r.b, r.f(r.b));
        for (double u : ScrambledFractions(300)) {
            const double y = r.f(r.a) + u * (r.f(r.b) - r.f(r.a));
            const double t = inverse.At(y, r.f, kAlwaysRising, kTol, "test");
            EXPECT_NEAR(t, r.inverse(y), 4e-15 * std::fabs(t) + 1e-15) << y;
        }
    }
}

TEST(RememberedInverse, AgreesWithTheWholeStretchAndEndsAreExact) {
    const auto f = [](double t) { return std::sinh(t) + 2 * t; };
    RememberedInverse remembered(-1, f(-1), 2, f(2)), whole(-1, f(-1), 2, f(2));
    EXPECT_EQ(remembered.At(f(-1), f, kAlwaysRising, kTol, "test"), -1);
    EXPECT_EQ(remembered.At(f(2), f, kAlwaysRising, kTol, "test"), 2);
    for (double u : ScrambledFractions(300)) {
        const double y = f(-1) + u * (f(2) - f(-1));
        const double a = remembered.At(y, f, kAlwaysRising, kTol, "test");
        const double b = whole.At(y, f, kNeverTrusted, kTol, "test");
        EXPECT_NEAR(a, b, 4e-15 * std::fabs(b) + 1e-15) << y;
    }
}

TEST(RememberedInverse, UntrustedRootsLeaveTheWholeStretchSearch) {
    // A function that falls back by a step inside the stretch has two roots
    // for some y; where rising() does not vouch, every root is the one the
    // bracket of the whole stretch finds, to the bit.
    const auto f = [](double t) { return t < 1.5 ? t : t - 0.01; };
    RememberedInverse inverse(0, f(0), 3, f(3));
    for (double u : ScrambledFractions(200)) {
        const double y = f(0) + u * (f(3) - f(0));
        const auto residual = [&](double t) { return f(t) - y; };
        const double whole = BracketedRoot(residual, 0.0, 3.0, f(0) - y, f(3) - y, kTol, "test");
        EXPECT_EQ(inverse.At(y, f, kNeverTrusted, kTol, "test"), whole) << y;
    }
}

}  // namespace
}  // namespace orvanta
