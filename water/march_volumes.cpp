#include "water/march_volumes.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace orvanta::if97 {

MarchVolumes::MarchVolumes(double start, double step) : x_(start), step_(step) {
    Refresh();
}

void MarchVolumes::Refresh() {
    jumps_ = false;
    // Positive normal volumes only: the march leaves them only on its way to a fault.
    if (!(x_ >= 0x1p-1000 && x_ < 0x1p1000) || !std::isfinite(step_)) return;
    // The binade [bottom, 2·bottom) of x_ and its spacing, from the exponent bits.
    const std::uint64_t exponent = std::bit_cast<std::uint64_t>(x_) & 0x7ff0000000000000u;
    const double bottom = std::bit_cast<double>(exponent);
    const double top = 2 * bottom;
    const double spacing = bottom * 0x1p-52;
    const double next = x_ + step_;
    if (!(next >= bottom && next < top)) return;
    increment_ = next - x_;                                    // exact: both in one binade
    if (std::fabs(step_ - increment_) == spacing / 2) return;  // halfway: rounds to even
    // One spacing inside the edges, the exact sum of the step before each jump's
    // end is still inside the binade, where the spacing is u.
    lowest_ = bottom + spacing;
    highest_ = top - spacing;
    jumps_ = true;
}

void MarchVolumes::MoveTo(std::int64_t k) {
    while (k_ < k) {
        std::int64_t n = k - k_;
        if (jumps_ && increment_ != 0) {
            // n·increment is exact while it spans at most the binade: |n·r/u| < 2^53.
            const double room =
                increment_ > 0 ? (highest_ - x_) / increment_ : (x_ - lowest_) / -increment_;
            if (room < static_cast<double>(n)) n = static_cast<std::int64_t>(room);
            double end = x_ + static_cast<double>(n) * increment_;
            while (n > 0 && !(end >= lowest_ && end <= highest_)) {
                --n;
                end = x_ + static_cast<double>(n) * increment_;
            }
            if (n > 0) {
                x_ = end;
                k_ += n;
                continue;
            }
        } else if (jumps_) {
            k_ = k;  // the step is below half a spacing: x stays
            continue;
        }
        x_ = x_ + step_;
        ++k_;
        Refresh();
    }
}

}  // namespace orvanta::if97
