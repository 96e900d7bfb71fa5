// The plain C++ loop that orvanta.water.h_pt is measured against
// (python/bench/h_pt_bench.py): H_PT over the same points, best of five in
// the thread's CPU time, in seconds on one line.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

#include "common/errors.h"
#include "water/water.h"

int main() {
    constexpr std::size_t n = 1'000'000;
    std::vector<double> p(n), t(n), h(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(n - 1);
        p[i] = 1.0 + 19.0 * x;    // MPa: as numpy.linspace(1, 20, n)
        t[i] = 20.0 + 580.0 * x;  // °C: as numpy.linspace(20, 600, n)
    }
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < 5; ++run) {
        timespec start{}, end{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
        for (std::size_t i = 0; i < n; ++i) {
            try {
                h[i] = orvanta::H_PT(p[i], t[i]);
            } catch (const orvanta::Error&) {
                h[i] = std::numeric_limits<double>::quiet_NaN();
            }
        }
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
        best = std::min(best, static_cast<double>(end.tv_sec - start.tv_sec) +
                                  1e-9 * static_cast<double>(end.tv_nsec - start.tv_nsec));
    }
    std::printf("%.6f\n", best);
    return h[n / 2] > 0 ? 0 : 1;  // the result is used
}
