// Tables of successive powers for the IF97 sums.
//
// Every power in the sums is defined as POW_XN takes it: x multiplied into a
// product |k| times, and 1 over that product for negative k. A table builds the
// same products once, in the same order, so a sum that looks its powers up gets
// exactly the bits of one that calls POW_XN term by term, at a fraction of the
// multiplications.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/checked_math.h"
#include "water/if97_tables.h"

namespace orvanta::if97 {

// 1/b, trapping a zero, an overflowed power or a reciprocal too large for a double.
inline double Reciprocal(double b) {
    return Div(1.0, CheckFinite(b));
}

// Smallest / largest value of an exponent (I or J of each term, plus a shift).
template <typename T, std::size_t N>
constexpr int MinExponent(const T (&table)[N], int T::*exponent, int shift = 0) {
    int lo = table[0].*exponent + shift;
    for (const T& term : table) lo = term.*exponent + shift < lo ? term.*exponent + shift : lo;
    return lo;
}

template <typename T, std::size_t N>
constexpr int MaxExponent(const T (&table)[N], int T::*exponent, int shift = 0) {
    int hi = table[0].*exponent + shift;
    for (const T& term : table) hi = term.*exponent + shift > hi ? term.*exponent + shift : hi;
    return hi;
}

// Bit k set where x^-k is used, so that only those reciprocals are formed.
template <typename T, std::size_t N>
constexpr std::uint64_t NegativeExponents(const T (&table)[N], int T::*exponent, int shift = 0) {
    std::uint64_t mask = 0;
    for (const T& term : table)
        if (term.*exponent + shift < 0) mask |= std::uint64_t{1} << -(term.*exponent + shift);
    return mask;
}

// x^k for Lo <= k <= Hi (negative k only where NegativeMask has bit -k).
template <int Lo, int Hi, std::uint64_t NegativeMask = ~std::uint64_t{0}>
class PowerTable {
    static_assert(Lo <= 0 && Hi >= 0 && -Lo < 64);

public:
    explicit PowerTable(double x) {
        constexpr int top = Hi > -Lo ? Hi : -Lo;
        double b[top + 1];
        b[0] = 1.0;
        for (int k = 1; k <= top; ++k) b[k] = x * b[k - 1];
        for (int k = 0; k <= Hi; ++k) at_[k - Lo] = b[k];
        for (int k = 1; k <= -Lo; ++k)
            if (NegativeMask >> k & 1) at_[-k - Lo] = Reciprocal(b[k]);
    }

    double operator()(int k) const { return at_[k - Lo]; }

private:
    double at_[Hi - Lo + 1] = {};
};

// The table type that covers one exponent column of a coefficient table.
#define ORVANTA_POWERS_FOR(table, member, shift)                                          \
    ::orvanta::if97::PowerTable<(::orvanta::if97::MinExponent(table, member, shift) < 0   \
                                     ? ::orvanta::if97::MinExponent(table, member, shift) \
                                     : 0),                                                \
                                (::orvanta::if97::MaxExponent(table, member, shift) > 0   \
                                     ? ::orvanta::if97::MaxExponent(table, member, shift) \
                                     : 0),                                                \
                                ::orvanta::if97::NegativeExponents(table, member, shift)>

}  // namespace orvanta::if97
