// The proved signs of the region-3 residual against evaluating it: at every
// sampled volume a proof covers, the computed residual has the proved sign and
// is above kSignMargin; densest just beside each proved edge, where a bound too
// tight would show first.
#include "water/region3_sign_bounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "water/region3_isotherm.h"
#include "water/water.h"

namespace orvanta::if97 {
namespace {

struct Isotherm {
    double p, t;
};

// Region 3 on both sides of saturation, above PKR, and at the critical point.
std::vector<Isotherm> Isotherms() {
    std::vector<Isotherm> out;
    for (double p : {16.6, 18.0, 20.0, 21.5, 22.0, 22.064, 22.5, 25.0, 40.0, 100.0})
        for (double t : {350.5, 358.0, 365.0, 370.0, 373.0, 373.946, 375.0, 380.0, 390.0, 420.0})
            if (t + 273.15 < TB23_P(p)) out.push_back({p, t});
    return out;
}

// Volumes from v towards `towards`, step by step in doubles and then widening.
std::vector<double> Beside(double v, double towards) {
    std::vector<double> out;
    double x = v;
    for (int k = 0; k < 64; ++k) out.push_back(x = std::nextafter(x, towards));
    for (double gap = std::fabs(x - v) * 2; gap < std::fabs(towards - v); gap *= 1.5)
        out.push_back(v + (towards > v ? gap : -gap));
    return out;
}

void ExpectSign(const Region3Isotherm& f, double v, int sign, const char* what) {
    const double r = f.UncheckedResidual(v);
    EXPECT_TRUE(sign > 0 ? r > kSignMargin : r < -kSignMargin)
        << what << ": residual " << r << " at v = " << std::hexfloat << v << ", proved " << sign;
}

TEST(Region3SignBounds, ReachKeepsTheSign) {
    int proofs = 0;
    for (const Isotherm& s : Isotherms()) {
        const Region3Isotherm f(s.p, s.t);
        for (double v = 0.0013; v < 0.03; v *= 1.07) {
            const double centre = (1.0 / v) / kRhoc;
            const ResidualExpansion e(f, centre);
            for (int direction : {1, -1}) {
                const double cap = direction > 0 ? 2 * centre : centre / 2;
                const double Y = e.Reach(direction, std::min(cap, 1.25 * e.RootAhead(direction)));
                if (!(Y > 0)) continue;
                ++proofs;
                const int sign = e.value() > 0 ? 1 : -1;
                // The proved δ interval [centre, centre ± Y] as volumes, ends included.
                const double end =
                    direction > 0 ? VolumeAbove(centre + Y) : VolumeBelow(centre - Y);
                const double near = direction > 0 ? VolumeBelow(centre) : VolumeAbove(centre);
                for (double x : Beside(end, near)) ExpectSign(f, x, sign, "reach, far end");
                for (double x : Beside(near, end)) ExpectSign(f, x, sign, "reach, near end");
            }
        }
    }
    EXPECT_GT(proofs, 1000);
}

TEST(Region3SignBounds, WindowDecidesEveryVolumeOutsideIt) {
    int windows = 0;
    for (const Isotherm& s : Isotherms()) {
        const Region3Isotherm f(s.p, s.t);
        double vLiquid = 0, vVapour = 0;
        VKR12_PT(s.p, s.t, vLiquid, vVapour);
        for (double root : {vLiquid, vVapour})
            for (double width : {1e-5, 1e-4, root / 8}) {
                for (double shift : {0.0, 0.3, -0.45}) {
                    const double v1 = root - width * (0.5 + shift);
                    const double v2 = root + width * (0.5 - shift);
                    SignWindow w;
                    if (!ProveSignWindow(f, v1, v2, (1.0 / root) / kRhoc, w)) continue;
                    ++windows;
                    EXPECT_LT(w.vBelow, w.vAbove);
                    for (double x : Beside(w.vBelow, v1)) ExpectSign(f, x, w.signBelow, "below");
                    for (double x : Beside(w.vAbove, v2)) ExpectSign(f, x, -w.signBelow, "above");
                    for (double x : {v1, v2}) ExpectSign(f, x, w.SignAt(x), "interval end");
                }
            }
    }
    EXPECT_GT(windows, 300);
}

}  // namespace
}  // namespace orvanta::if97
