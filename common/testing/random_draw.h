// Random draws for the randomized tests, from the raw engine only, whose
// sequence the standard fixes: the same cases on every machine.
#pragma once

#include <cstdint>
#include <random>

namespace orvanta::test {

class RandomDraw {
public:
    explicit RandomDraw(std::uint64_t seed) : engine_(seed) {}
    std::uint64_t Index(std::uint64_t n) { return engine_() % n; }
    double Unit() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
    double Between(double lo, double hi) { return lo + (hi - lo) * Unit(); }

private:
    std::mt19937_64 engine_;
};

}  // namespace orvanta::test
