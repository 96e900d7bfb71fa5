// The inverse of a function that rises strictly in t, f(t) = y, found again
// and again along one stretch. Every root found is remembered with its value,
// so that a later one starts between the two nearest remembered, by secant
// steps from them, and needs a few evaluations where a bracket of the whole
// stretch needs many. Each root is a point of a bracket at most relTol·|t|
// wide (and never narrower than a few ulps), as BracketedRoot gives it.
#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include "sizing/bracketed_root.h"

namespace orvanta {

class RememberedInverse {
public:
    // The stretch's ends, f(tA) = yA and f(tB) = yB.
    RememberedInverse(double tA, double yA, double tB, double yB)
        : tA_(tA), yA_(yA), tB_(tB), yB_(yB) {
        if (yA < yB) known_ = {{yA, tA}, {yB, tB}};
    }

    // The t with f(t) = y. Between two remembered roots t1 < t2 that
    // rising(t1, t2) vouches for (f one strictly rising formula there), the
    // search starts from them; elsewhere it brackets the whole stretch.
    template <typename F, typename Rising>
    double At(double y, const F& f, const Rising& rising, double relTol, const char* what) {
        if (y == yA_) return tA_;
        if (y == yB_) return tB_;
        const auto above = std::lower_bound(known_.begin(), known_.end(), Known{y, 0});
        if (above != known_.end() && above->y == y) return above->t;
        Point last{0, 0};  // the last point evaluated
        const auto residual = [&](double t) {
            last = {t, f(t) - y};
            return last.r;
        };
        Point root{0, 0};
        bool known = false;
        if (above != known_.end() && above != known_.begin() &&
            rising(std::prev(above)->t, above->t)) {
            known = Near(*std::prev(above), *above, y, residual, relTol, what, root);
        } else {
            root.t = BracketedRoot(residual, tA_, tB_, yA_ - y, yB_ - y, relTol, what);
        }
        if (!known && root.t == last.t) {
            root = last;
            known = true;
        }
        if (known) {
            const Known k{root.r + y, root.t};
            known_.insert(std::lower_bound(known_.begin(), known_.end(), k), k);
        }
        return root.t;
    }

private:
    struct Known {
        double y, t;
        bool operator<(const Known& other) const { return y < other.y; }
    };
    struct Point {
        double t, r;  // r = f(t) − y
    };

    // Secant steps from the two remembered roots around y, each point kept as
    // the nearer end of the bracket on its side, until a step is within the
    // tolerance's width; then one point that width from the last step towards
    // the root. Where the steps fall short, the bracket search goes on from the
    // narrowest bracket known.
    template <typename Residual>
    static bool Near(const Known& below, const Known& above, double y, const Residual& residual,
                     double relTol, const char* what, Point& root) {
        constexpr int kSteps = 8;
        Point lo{below.t, below.y - y}, hi{above.t, above.y - y};
        const double width =
            0.5 * (relTol + 4 * std::numeric_limits<double>::epsilon()) * std::fabs(hi.t);
        Point last = lo, next = hi;
        const auto take = [&](double t) {
            const Point p{t, residual(t)};
            (p.r < 0 ? lo : hi) = p;
            return p;
        };
        for (int i = 0; i < kSteps && next.r != last.r; ++i) {
            const double t = next.t - next.r * (next.t - last.t) / (next.r - last.r);
            if (!(t > lo.t && t < hi.t)) break;
            last = next;
            next = take(t);
            if (next.r == 0 || std::fabs(next.t - last.t) <= width) break;
        }
        if (next.r != 0) {
            const double t = next.r > 0 ? next.t - width : next.t + width;
            if (t > lo.t && t < hi.t) next = take(t);
        }
        if (next.r == 0) {
            root = next;
            return true;
        }
        root.t = BracketedRoot(residual, lo.t, hi.t, lo.r, hi.r, relTol, what);
        for (const Point& p : {lo, hi})
            if (p.t == root.t) {
                root = p;
                return true;
            }
        return false;
    }

    double tA_, yA_, tB_, yB_;
    std::vector<Known> known_;  // sorted by y
};

}  // namespace orvanta
