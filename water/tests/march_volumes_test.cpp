// MarchVolumes against the plain sums x_k = x_(k-1) + step, added one at a time.
#include "water/march_volumes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace orvanta::if97 {
namespace {

// x_0 … x_n by repeated addition.
std::vector<double> Sums(double start, double step, int n) {
    std::vector<double> x{start};
    for (int k = 1; k <= n; ++k) x.push_back(x.back() + step);
    return x;
}

// Visits every index once by MoveTo and a scattering of them by At.
void ExpectTheSums(double start, double step, int n) {
    const std::vector<double> x = Sums(start, step, n);
    MarchVolumes walk(start, step);
    for (int k = 0; k <= n; k += 1 + k % 7) {
        walk.MoveTo(k);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(walk.volume()), std::bit_cast<std::uint64_t>(x[k]))
            << std::hexfloat << "start " << start << ", step " << step << ", k " << k;
        const int ahead = std::min(n, k + 1 + (k * 37) % 500);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(walk.At(ahead)),
                  std::bit_cast<std::uint64_t>(x[ahead]))
            << std::hexfloat << "start " << start << ", step " << step << ", k " << ahead;
    }
}

TEST(MarchVolumes, TheMarchStepsOfTheDensitySearch) {
    for (double start : {0.0196880, 0.0016650, 0.0078125, 0.015625, 0.00390625})
        for (double step : {0.00001, -0.00001}) ExpectTheSums(start, step, 3000);
}

// Across binade edges from both sides, where the spacing and so the rounding of
// each sum change: starts a few spacings off the edge.
TEST(MarchVolumes, AcrossBinadeEdges) {
    for (double edge : {0x1p-6, 0x1p-7, 0x1p-8, 0x1p-9, 1.0})
        for (int offset : {-3, -1, 0, 1, 2})
            for (double step : {0.00001, -0.00001, 0.0001, -0.0001, 3e-7, -3e-7}) {
                double start = edge;
                for (int i = 0; i < std::abs(offset); ++i)
                    start = std::nextafter(start, offset < 0 ? 0.0 : 2.0);
                ExpectTheSums(start - 40 * step, step, 200);
            }
}

// A step of exactly half a spacing, or one and a half, rounds to even: the
// increment then depends on the volume, and no jump may be taken.
TEST(MarchVolumes, HalfwayStepsRoundToEven) {
    const double spacing = 0x1p-60;  // of the binade [2^-8, 2^-7)
    for (double step : {spacing / 2, -spacing / 2, 1.5 * spacing, -1.5 * spacing, 2.5 * spacing,
                        spacing / 4, -spacing / 4, spacing})
        for (double start : {0x1.4p-8, std::nextafter(0x1.4p-8, 1.0)})
            ExpectTheSums(start, step, 300);
}

TEST(MarchVolumes, RandomStartsAndSteps) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> logStart(-12, 2);
    std::uniform_real_distribution<double> logStep(-20, -3);
    for (int i = 0; i < 300; ++i) {
        const double start = std::exp2(logStart(random));
        const double step = (i % 2 ? -1 : 1) * std::exp2(logStep(random)) * start;
        ExpectTheSums(start, step, 600);
    }
}

// Where no jump is safe (zero, negative or enormous volumes, a zero step), the
// walk adds one step at a time and still gives the sums.
TEST(MarchVolumes, OutsideTheJumps) {
    for (double start : {0.0, -0.003, 1e-310, 3e300})
        for (double step : {0.00001, -0.00001, 0.0}) ExpectTheSums(start, step, 100);
    ExpectTheSums(0.00005, -0.00001, 100);  // through zero into negative volumes
}

}  // namespace
}  // namespace orvanta::if97
