// IF97 region 3 at a given pressure and temperature: the specific volume is
// found by a march that brackets a root of the pressure residual and a
// bisection inside the bracket; the enthalpy follows from the Helmholtz
// function at that volume.
#include <cmath>

#include "common/checked_math.h"
#include "common/errors.h"
#include "water/density_search.h"
#include "water/near_critical_internal.h"
#include "water/power_table.h"
#include "water/region3_isotherm.h"
#include "water/region_bounds.h"
#include "water/saturation_cache.h"
#include "water/search_certificate.h"
#include "water/water.h"

namespace orvanta {

using if97::kKelvinOffset;
using if97::kRhoc;
using if97::kT13Celsius;
using if97::kTc;
using if97::PressureMemo;
using if97::Region3Isotherm;
using if97::Term;

namespace {

constexpr double kMarchStep = 0.00001;   // m³/kg
constexpr double kOnSaturation = 1e-14;  // relative distance from TS_P(p) taken as on the line

// The terms of δ·φδ with I = 0 and of τ·φτ with J = 0 are ±0 wherever the
// other factors are finite, and adding ±0 leaves the sum as it is (it never is
// −0: it starts at n1/δ > 0 or +0). Where a factor overflows, another term of
// the same power of δ with a power of τ overflows too, so the sum is not
// finite either way and CheckSum raises the same fault. So they are left out.

// δ·φδ at δ and τ, term by term.
double DeltaPhiDelta(double delta, const Region3Isotherm::TauPowers& b) {
    const ORVANTA_POWERS_FOR(if97::kRegion3, &Term::I, -1) d(delta);
    double S = Div(if97::kRegion3Log, delta);
    if97::ForEachTerm<if97::kRegion3>([&](const Term& x) {
        if (x.I != 0) S += x.I * x.n * d(x.I - 1) * b(x.J);
    });
    return CheckSum(delta * S);
}

// τ·φτ at δ and τ, term by term; τ^(J-1) from the powers of τ and 1/τ.
double TauPhiTau(double delta, const Region3Isotherm::TauPowers& powers) {
    const ORVANTA_POWERS_FOR(if97::kRegion3, &Term::I, 0) d(delta);
    const double tau = powers(1);
    const double inverse = if97::Reciprocal(tau);
    const auto b = [&](int k) { return k < 0 ? inverse : powers(k); };
    double S = 0.0;
    if97::ForEachTerm<if97::kRegion3>([&](const Term& x) {
        if (x.J != 0) S += x.n * d(x.I) * x.J * b(x.J - 1);
    });
    return CheckSum(tau * S);
}

double TB23Of(double p) {
    // kelvin, passed on as if it were °C: a far vapour start
    return if97::Remembered(p, PressureMemo::kTB, &PressureMemo::TB, [p] { return TB23_P(p); });
}

double VapourStart(double p, double TB) {
    return if97::Remembered(p, PressureMemo::kVapourStart, &PressureMemo::vapourStart,
                            [p, TB] { return VP_PT(p, TB); });
}

// VW1_PT(p, 350 °C); up to PKR through VW_PT's guard, which depends on p alone,
// so a remembered value has passed it.
double LiquidStart(double p) {
    return if97::Remembered(p, PressureMemo::kLiquidStart, &PressureMemo::liquidStart, [p] {
        return p > PKR ? VW1_PT(p, kT13Celsius) : VW_PT(p, kT13Celsius);
    });
}

// The march from start, whose residual is fStart, and the bisection of its pair.
double Search(const Region3Isotherm& f, double start, double fStart, double step) {
    double a = 0.0;
    double b = 0.0;
    if97::MarchToSignChange(f, start, fStart, step, a, b);
    return if97::BisectResidual(f, a, b);
}

double Search(const Region3Isotherm& f, double start, double step) {
    return Search(f, start, f.Residual(start), step);
}

// Just above 350 °C in region 3 the liquid root can lie a hair below the liquid
// start, the region-1 volume at 350 °C: the two equations meet there only as
// closely as they agree, and the root grows with t by far less than a march
// step. There the residual at the start is not positive, and a search upward
// would pass the root for another branch's, or for none. That band is at most
// 0.013 K wide, from 19.27 to 100 MPa; from kBandEnd on the residual at the start
// is positive (region3_band_test checks it), and the start is not looked at.
constexpr double kBandEnd = kT13Celsius + 0.1;  // °C

// Whether (p, t) lies in region 3 below kBandEnd; TB is TB23_P(p).
bool InTheBand(double p, double t, double TB) {
    return t > kT13Celsius && t < kBandEnd && t + kKelvinOffset < TB && p <= if97::kPMax;
}

// The liquid side's search in the band: from a start short of the root as
// outside it (the bisection up to the vapour start above PKR, else the march
// upward); from a start past it, the march one step downward finds the root (a
// start on the root is the root). Out of line, so that the paths that count
// stay inline.
[[gnu::noinline]] double BandSearch(const Region3Isotherm& f, double start, bool abovePKR,
                                    double vapourStart) {
    const double fStart = f.Residual(start);
    if (!(fStart > 0)) return fStart == 0 ? start : Search(f, start, fStart, -kMarchStep);
    return abovePKR ? if97::BisectResidual(f, start, fStart, vapourStart)
                    : Search(f, start, fStart, +kMarchStep);
}

// The liquid side's search below PKR.
double LiquidSearch(const Region3Isotherm& f, double p, double t, double TB, double start) {
    return InTheBand(p, t, TB) ? BandSearch(f, start, false, 0.0) : Search(f, start, +kMarchStep);
}

// Whether the liquid side's search is proved to raise nothing; from a start
// past the root it is not proved.
bool LiquidSearchCannotRaise(const Region3Isotherm& f, double p, double t, double TB,
                             double start) {
    if (!if97::SearchCannotRaise(f, start, +kMarchStep)) return false;
    return !InTheBand(p, t, TB) || f.UncheckedResidual(start) > 0;  // false for a NaN
}

// VKR12_PT past TB23_P(p) (TB) and the isotherm, f. Inline: HKR_PT and
// VKR12_PT are the paths that count.
[[gnu::always_inline]] inline void Volumes(const Region3Isotherm& f, double p, double t, double TB,
                                           double& vLiquid, double& vVapour) {
    if (p > PKR) {
        const double vapour = VapourStart(p, TB);  // before the liquid start, as always
        const double liquid = LiquidStart(p);
        vLiquid = vVapour = InTheBand(p, t, TB) ? BandSearch(f, liquid, true, vapour)
                                                : if97::BisectResidual(f, liquid, vapour);
        return;
    }
    double ts = TS_P(p);
    if (std::fabs(Div(ts - t, t)) < kOnSaturation) ts = t;
    if (t == ts) {
        vVapour = Search(f, VapourStart(p, TB), -kMarchStep);
        vLiquid = LiquidSearch(f, p, t, TB, LiquidStart(p));
    } else if (t < ts) {
        vLiquid = vVapour = LiquidSearch(f, p, t, TB, LiquidStart(p));
    } else if (t > ts) {
        vLiquid = vVapour = Search(f, VapourStart(p, TB), -kMarchStep);
    }
}

}  // namespace

namespace if97 {

double NearCriticalEnthalpy(double t, double v, const Region3Isotherm::TauPowers& tauPowers) {
    const double T = t + kKelvinOffset;
    const double delta = Div(Div(1.0, v), kRhoc);
    const double tauPart = TauPhiTau(delta, tauPowers);  // first: the order faults are raised in
    const double deltaPart = DeltaPhiDelta(delta, tauPowers);
    return CheckSum(T * R_WATER * (tauPart + deltaPart));
}

// VKR12_PT(p, ts) at ts = TS_P(p) searches the vapour side, then the liquid
// side. The side not wanted is searched only where it is not proved to raise
// nothing; a volume is remembered only once both sides are known to raise nothing.
double SaturatedEnthalpy(double p, double ts, int side) {
    PressureMemo& m = MemoAt(p);
    const bool liquid = side == kLiquidSide;
    if (liquid ? m.Has(PressureMemo::kWaterVolume) : m.Has(PressureMemo::kSteamVolume)) {
        const Region3Isotherm::TauPowers tauPowers(Div(kTc, ts + kKelvinOffset));
        return NearCriticalEnthalpy(ts, liquid ? m.vWater : m.vSteam, tauPowers);
    }
    const bool otherSafe = m.Has(PressureMemo::kWaterVolume) || m.Has(PressureMemo::kSteamVolume);
    const double TB = TB23Of(p);
    const Region3Isotherm f(p, ts);
    const double vapourStart = VapourStart(p, TB);
    const bool steam = !liquid || !(otherSafe || SearchCannotRaise(f, vapourStart, -kMarchStep));
    const double vSteam = steam ? Search(f, vapourStart, -kMarchStep) : 0.0;
    const double liquidStart = LiquidStart(p);
    const bool water = liquid || !(otherSafe || LiquidSearchCannotRaise(f, p, ts, TB, liquidStart));
    const double vWater = water ? LiquidSearch(f, p, ts, TB, liquidStart) : 0.0;
    PressureMemo& stored = MemoAt(p);
    if (water) {
        stored.vWater = vWater;
        stored.known |= PressureMemo::kWaterVolume;
    }
    if (steam) {
        stored.vSteam = vSteam;
        stored.known |= PressureMemo::kSteamVolume;
    }
    return NearCriticalEnthalpy(ts, liquid ? vWater : vSteam, f.tauPowers());
}

}  // namespace if97

double ZKR_VT(double v, double t) {
    const double delta = Div(Div(1.0, v), kRhoc);
    const double tau = Div(kTc, t + kKelvinOffset);
    return DeltaPhiDelta(delta, Region3Isotherm::TauPowers(tau));
}

double FKR_VT(double v, double t, double p) {
    const double T = t + kKelvinOffset;
    const double z = ZKR_VT(v, t);  // first: the order faults are raised in
    return CheckSum(z - Div(if97::kKPaPerMPa * p * v, R_WATER * T));
}

void vkr2(double start, double step, double p, double t, double& a, double& b) {
    if97::MarchToSignChange(Region3Isotherm(p, t), start, step, a, b);
}

double VKR_PT(double va, double vb, double p, double t) {
    return if97::BisectResidual(Region3Isotherm(p, t), va, vb);
}

void VKR12_PT(double p, double t, double& vLiquid, double& vVapour) {
    const double TB = TB23Of(p);
    Volumes(Region3Isotherm(p, t), p, t, TB, vLiquid, vVapour);
}

double HKR_PT(double p, double t, int side) {
    if (side != kLiquidSide && side != kVapourSide)
        throw CalculationError(StopCode::BadArgument,
                               "HKR_PT: the side must be 1 (liquid) or 2 (vapour)");
    const double TB = TB23Of(p);
    const Region3Isotherm f(p, t);
    double vLiquid = 0.0;
    double vVapour = 0.0;
    Volumes(f, p, t, TB, vLiquid, vVapour);
    return if97::NearCriticalEnthalpy(t, side == kLiquidSide ? vLiquid : vVapour, f.tauPowers());
}

}  // namespace orvanta
