// The volumes a march visits: x_0 = start, x_k = x_(k-1) + step, each sum
// rounded to a double, found for any k without adding k times.
//
// Inside one binade [2^e, 2^(e+1)) every double is a multiple of its spacing u,
// so x + step rounds to x + r with the same r for every x there (r is step
// rounded to a multiple of u), unless step falls exactly halfway between two
// multiples (then the rounding goes to even and depends on x). While the walk
// stays inside a binade, x_(k+n) = x_k + n·r exactly, and both the product and
// the sum are exact in doubles. Near a binade's edge, and on a halfway step,
// the walk adds one step at a time as the march does.
#pragma once

#include <cstdint>

namespace orvanta::if97 {

class MarchVolumes {
public:
    MarchVolumes(double start, double step);

    std::int64_t index() const { return k_; }
    double volume() const { return x_; }

    // Moves to x_k, k >= index().
    void MoveTo(std::int64_t k);

    // x_k for k >= index(), leaving the position where it is.
    double At(std::int64_t k) const {
        MarchVolumes walk = *this;
        walk.MoveTo(k);
        return walk.x_;
    }

private:
    void Refresh();  // the increment and the jump limits of the binade of x_

    std::int64_t k_ = 0;
    double x_;
    double step_;
    bool jumps_ = false;    // n steps may be taken as one product
    double increment_ = 0;  // the exact increment of one step in this binade
    double lowest_ = 0;     // jumps end inside [lowest_, highest_]
    double highest_ = 0;
};

}  // namespace orvanta::if97
