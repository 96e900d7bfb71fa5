// PowerTable against one product and one trapping reciprocal per power, in
// ascending order: the same doubles, and the first trap's fault.
#include "water/power_table.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/errors.h"
#include "water/if97_tables.h"

namespace orvanta::if97 {
namespace {

// The table's entries lo..hi as doubles, or the fault's message.
template <typename Table>
std::string Entries(int lo, int hi, double x) {
    try {
        const Table table(x);
        std::string s;
        for (int k = lo; k <= hi; ++k)
            s += std::to_string(std::bit_cast<std::uint64_t>(table(k))) + " ";
        return s;
    } catch (const ArithmeticFault& e) {
        return e.what();
    }
}

std::string Plain(int lo, int hi, std::uint64_t mask, double x) {
    try {
        std::vector<double> b{1.0};
        for (int k = 1; k <= std::max(hi, -lo); ++k) b.push_back(x * b.back());
        std::vector<double> negative(-lo + 1, 0.0);
        for (int k = 1; k <= -lo; ++k)
            if (mask >> k & 1) negative[k] = Div(1.0, CheckFinite(b[k]));
        std::string s;
        for (int k = lo; k <= hi; ++k) {
            const double v = k >= 0 ? b[k] : (mask >> -k & 1) ? negative[-k] : 0.0;
            s += std::to_string(std::bit_cast<std::uint64_t>(v)) + " ";
        }
        return s;
    } catch (const ArithmeticFault& e) {
        return e.what();
    }
}

TEST(PowerTable, ProductsAndTrapsOfOneReciprocalPerPower) {
    using Region1Tau = ORVANTA_POWERS_FOR(kRegion1, &Term::J, -1);  // τ^-42 … τ^16, sparse below
    constexpr int lo = MinExponent(kRegion1, &Term::J, -1);
    constexpr int hi = MaxExponent(kRegion1, &Term::J, -1);
    constexpr std::uint64_t mask = NegativeExponents(kRegion1, &Term::J, -1);
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {0.0,   -0.0,   1e-300, -1e-300, 1e-17,
                     1e-8,  0.3,    -0.7,   1.0,     -1.0,
                     1.5,   -2.0,   1e7,    -1e8,    1e20,
                     1e200, 5e-324, inf,    -inf,    std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(Entries<Region1Tau>(lo, hi, x), Plain(lo, hi, mask, x)) << x;
}

}  // namespace
}  // namespace orvanta::if97
