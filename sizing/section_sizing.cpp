#include "sizing/section_sizing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "common/checked_math.h"
#include "common/format.h"
#include "sizing/boiling_point.h"
#include "sizing/bracketed_root.h"
#include "sizing/correlations.h"
#include "sizing/remembered_inverse.h"
#include "sizing/sizing_error.h"
#include "sizing/surface_integral.h"
#include "water/region_bounds.h"
#include "water/water.h"

namespace orvanta {
namespace {

// Where single-phase water at p changes IF97 region, °C: 350 °C and B23 above
// kP13 (below it the regions meet on the saturation line), region 5 above
// 800 °C.
std::vector<double> WaterRegionTemperatures(double p) {
    const double region5 = if97::kT25 - if97::kKelvinOffset;
    if (p < if97::kP13) return {region5};
    return {if97::kT13Celsius, TB23_P(p) - if97::kKelvinOffset, region5};
}

// Where a coolant's property correlations change branch, °C.
std::vector<double> CoolantBranchTemperatures(CoolantCode code, double pTN) {
    switch (code) {
        case 'P':
            return {550};  // CWPB: lead's thermal conductivity
        case 'K':
            return {500};  // SWKL: potassium's heat capacity
        case 'W':
            return WaterRegionTemperatures(pTN);
        default:
            return {};
    }
}

bool IsLiquidMetal(CoolantCode code) {
    return code == 'N' || code == 'K' || code == 'P' || code == 'B' || code == 'S';
}

// Four significant digits, as a message quotes a local state.
std::string FourDigits(double x) {
    std::array<char, 32> text{};
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::general, 4);
    return std::string(text.data(), end.ptr);
}

enum class WaterRegime { SinglePhase, Boiling, PostDryout };

// A stretch of the section in one water regime, q in kW. A single-phase
// stretch follows the water's temperature from tA to tB, whose enthalpies
// are hA and hB.
struct Stretch {
    WaterRegime regime;
    double qA, qB;
    double tA = 0, tB = 0, hA = 0, hB = 0;
};

// A section's water side: its pressure and flow, the enthalpy at q = 0 and at
// the load, and the stretches in order.
struct WaterPath {
    double p = 0, flow = 0, hIn = 0, hOut = 0;
    double hLiquid = 0, hVapour = 0;  // while two-phase: h′, h″
    std::vector<Stretch> stretches;
    std::optional<double> dryoutAt;  // fraction of the load
};

double EnthalpyAt(const WaterPath& w, double q, double load) {
    return CheckFinite(w.hIn + (w.hOut - w.hIn) * Div(q, load));
}

double LoadAtEnthalpy(const WaterPath& w, double h, double load) {
    return CheckFinite(load * Div(h - w.hIn, w.hOut - w.hIn));
}

// The wet stretch from the inlet to the outlet's quality, cut at dryout when
// the dryout quality lies strictly inside.
void AddTwoPhase(WaterPath& w, double qA, double qB, double load, double dryoutQuality) {
    const double xA = Div(EnthalpyAt(w, qA, load) - w.hLiquid, w.hVapour - w.hLiquid);
    const double xB = Div(EnthalpyAt(w, qB, load) - w.hLiquid, w.hVapour - w.hLiquid);
    if (dryoutQuality > xA && dryoutQuality < xB) {
        const double qd =
            LoadAtEnthalpy(w, w.hLiquid + dryoutQuality * (w.hVapour - w.hLiquid), load);
        w.stretches.push_back({WaterRegime::Boiling, qA, qd});
        w.stretches.push_back({WaterRegime::PostDryout, qd, qB});
        w.dryoutAt = Div(qd, load);
    } else {
        w.stretches.push_back(
            {dryoutQuality <= xA ? WaterRegime::PostDryout : WaterRegime::Boiling, qA, qB});
    }
}

// The balance's own section of the kind the diagram drew.
const Section& BalanceSectionOf(const SizingInputs& in, SectionKind kind) {
    for (const Section& s : in.diagram.sections)
        if (s.kind == kind) return s;
    throw CalculationError(StopCode::BadArgument,
                           std::string("no ") + SectionName(kind) + " among the sections");
}

// The water's path through a section from the ends and the flow the balance
// gave it: pressure, enthalpies, and the regimes along the load.
WaterPath PathOf(const SizingInputs& in, const DiagramSection& s) {
    const Section& b = BalanceSectionOf(in, s.kind);
    const SectionGeometry& g = in.geometry[s.kind];
    WaterPath w;
    w.p = b.waterIn.p;
    w.hIn = b.waterIn.h;
    w.hOut = b.waterOut.h;
    w.flow = b.waterIn.flow;
    switch (s.kind) {
        case SectionKind::Economizer:
        case SectionKind::Superheater:
            w.stretches = {
                {WaterRegime::SinglePhase, 0, s.load, s.waterIn, s.waterOut, w.hIn, w.hOut}};
            break;
        case SectionKind::Evaporator:
            w.hLiquid = w.hIn;
            w.hVapour = HSP_P(w.p);
            AddTwoPhase(w, 0, s.load, s.load, g.dryout_quality);
            break;
        case SectionKind::Reheater: {
            // A superheated inlet (XppB > 1) stays single-phase along the section.
            if (in.diagram.XppB > 1.0) {
                w.stretches = {
                    {WaterRegime::SinglePhase, 0, s.load, s.waterIn, s.waterOut, w.hIn, w.hOut}};
                break;
            }
            w.hLiquid = HSW_P(w.p);
            w.hVapour = HSP_P(w.p);
            const double qDry = in.diagram.XppB < 1.0 ? LoadAtEnthalpy(w, w.hVapour, s.load) : 0.0;
            if (qDry > 0) AddTwoPhase(w, 0, qDry, s.load, g.dryout_quality);
            w.stretches.push_back(
                {WaterRegime::SinglePhase, qDry, s.load, TS_P(w.p), s.waterOut, w.hVapour, w.hOut});
            break;
        }
    }
    return w;
}

// The two forms of the boundary between regions 2 and 3 (p of T and T of p)
// disagree by about 1e-10 K, and REG_PT claims the states between them, here
// and there, for no region. There the sizing takes the boundary's own
// temperature, or the first one above it that a region claims: the steam
// side, equal to the other within the formulation's consistency.
constexpr double kB23Band = 1e-9;  // °C, ten times the disagreement
constexpr int kB23Ulps = 64;

RegionCode RegionOf(double p, double t) {
    RegionCode code = kRegionOutOfRange;
    RegionName name;
    REG_PT(p, t, code, name);
    return code;
}

double Claimed(double p, double t) {
    if (p < if97::kP13) return t;
    const double boundary = TB23_P(p) - if97::kKelvinOffset;
    if (std::abs(t - boundary) > kB23Band || RegionOf(p, t) != kRegionOutOfRange) return t;
    t = boundary;
    for (int i = 0; i < kB23Ulps && RegionOf(p, t) == kRegionOutOfRange; ++i)
        t = std::nextafter(t, t + 1);
    return t;
}

// What one point of a section gives.
struct LocalPoint {
    double gap = 0, tCoolant = 0;
    double alphaC = 0, alphaW = 0, U = 0;
    double qOuter = 0, tWall = 0;  // W/m², °C
    double coolantVelocity = 0, ReC = 0, PeC = 0;
    double waterVelocity = 0, ReW = 0;
    int branch = 0;  // changes wherever a correlation or a property changes branch
};

// The branches of a point below its properties' own take fewer than this many
// codes; the coolant's and the water's property branches count above them.
constexpr int kPropertyBranches = 128;

// Whether the coolant's or the water's critical enhancement of the
// conductivity switches on or off between two points' branches: its onset
// goes as a power below one of the distance (as √Δχ̄).
bool EnhancementSwitches(int branch1, int branch2) {
    const auto on = [](int branch, int scale) { return branch / scale % kPropertyBranches != 0; };
    for (int scale : {kPropertyBranches, kPropertyBranches * kPropertyBranches})
        if (on(branch1, scale) != on(branch2, scale)) return true;
    return false;
}

struct Warning {
    const ValidityRange* range;
    const char* side;
};

class SectionModel {
public:
    SectionModel(const SizingInputs& in, const DiagramSection& s, const SizingProperties& props)
        : in_(in),
          s_(s),
          props_(props),
          g_(in.geometry[s.kind]),
          wall_(WallOf(g_)),
          line_(in.diagram, s),
          water_(PathOf(in, s)),
          coolantBranches_(CoolantBranchTemperatures(in.diagram.coolant, in.diagram.pTN)),
          waterRegions_(WaterRegionTemperatures(water_.p)) {
        const double dOut = wall_.dOut;
        flowArea_ = BundleFlowArea(g_.tubes, dOut, g_.pitch);
        hydraulic_ = BundleHydraulicDiameter(dOut, g_.pitch);
        coolantFlux_ = Div(s.coolantFlow, flowArea_);
        waterFlux_ = Div(water_.flow, g_.tubes * std::numbers::pi * wall_.dIn * wall_.dIn / 4);
        if (water_.stretches.front().regime != WaterRegime::SinglePhase ||
            water_.stretches.size() > 1)
            saturation_ = props.saturation(water_.p);
    }

    const WaterPath& Water() const { return water_; }

    // Every walk along the section starts here: it forgets what earlier
    // points left behind (the remembered water temperatures, the warnings), so
    // that each walk gives the bits of a model built for it alone.
    void Restart() {
        temperatures_.clear();
        for (const Stretch& st : water_.stretches)
            temperatures_.emplace_back(st.tA, st.hA, st.tB, st.hB);
        warnings_.clear();
        if (IsLiquidMetal(in_.diagram.coolant)) Check(kUshakovPitch, g_.pitch, "coolant side");
    }

    // Whether the water on a two-phase stretch has the quality x at q. Where
    // boiling starts (x = 0) 1/X_tt goes as x^0.9, and at dry steam (x = 1)
    // Groeneveld's Y as (1 − x)^0.4: the surface integrand follows a power of
    // the distance to such a point.
    bool TwoPhaseAtQuality(const Stretch& st, double q, double x) const {
        return st.regime != WaterRegime::SinglePhase && QualityAt(q) == x;
    }
    double WaterFlux() const { return waterFlux_; }

    LocalPoint At(const Stretch& st, double q) {
        LocalPoint pt;
        pt.tCoolant = line_.At(q);
        const double h = EnthalpyAt(water_, q, s_.load);
        double tWater = 0, x = 0;
        if (st.regime == WaterRegime::SinglePhase) {
            tWater = WaterTemperature(st, h);
        } else {
            tWater = TS_P(water_.p);
            x = QualityAt(q);
        }
        pt.gap = CheckFinite(pt.tCoolant - tWater);
        if (!(pt.gap > 0)) Crossed(pt.gap, Div(q, s_.load));
        CoolantSide(pt);
        switch (st.regime) {
            case WaterRegime::SinglePhase:
                SinglePhaseWater(pt, tWater);
                break;
            case WaterRegime::Boiling:
                BoilingWater(pt, x);
                break;
            case WaterRegime::PostDryout:
                PostDryoutWater(pt, x);
                break;
        }
        pt.qOuter = CheckFinite(pt.U * pt.gap);
        pt.tWall =
            CheckFinite(pt.tCoolant - pt.qOuter * (Div(1.0, pt.alphaC) + wall_.foulingCoolant));
        return pt;
    }

    double QualityAt(double q) const {
        const double h = EnthalpyAt(water_, q, s_.load);
        return std::clamp(Div(h - water_.hLiquid, water_.hVapour - water_.hLiquid), 0.0, 1.0);
    }

    [[noreturn]] void Crossed(double gap, double at) const {
        throw SizingError(SizingErrorKind::Crossing,
                          std::string(SectionName(s_.kind)) +
                              ": the coolant and water lines cross (smallest gap " +
                              FormatShortest(gap) + " °C at " + FormatShortest(at) +
                              " of the load): no surface");
    }

    const std::vector<Warning>& Warnings() const { return warnings_; }

private:
    void Check(const ValidityRange& range, double value, const char* side) {
        if (range.Holds(value)) return;
        for (const Warning& w : warnings_)
            if (w.range == &range && w.side == side) return;
        warnings_.push_back({&range, side});
    }

    int TemperatureBranch(double t, const std::vector<double>& thresholds) const {
        int n = 0;
        for (double b : thresholds) n += t >= b;
        return n;
    }

    // The temperature at which H_PT(p, t) = h inside a single-phase stretch:
    // the exact inverse of the enthalpy the diagram follows, to a few ulps.
    // Remembered roots start the search only where H_PT is one explicit
    // equation, rising in t: one region, and not region 3, whose enthalpy
    // comes from a density search.
    double WaterTemperature(const Stretch& st, double h) {
        const double p = water_.p;
        const auto enthalpy = [p](double t) { return H_PT(p, Claimed(p, t)); };
        const auto rising = [&](double t1, double t2) {
            const int region = TemperatureBranch(t1, waterRegions_);
            const bool region3 = p >= if97::kP13 && region == 1;
            return t1 < t2 && region == TemperatureBranch(t2, waterRegions_) && !region3;
        };
        return temperatures_[static_cast<std::size_t>(&st - water_.stretches.data())].At(
            h, enthalpy, rising, 1e-15, "water temperature from enthalpy");
    }

    void CoolantSide(LocalPoint& pt) {
        const FluidState c = props_.coolant(pt.tCoolant);
        pt.coolantVelocity = Div(coolantFlux_, c.rho);
        pt.ReC = Div(coolantFlux_ * hydraulic_, c.mu);
        pt.PeC = Div(coolantFlux_ * hydraulic_ * c.cp, c.lambda);
        double Nu = 0;
        bool laminar = false;
        if (IsLiquidMetal(in_.diagram.coolant)) {
            Check(kUshakovPe, pt.PeC, "coolant side");
            Nu = UshakovNu(g_.pitch, pt.PeC);
        } else {
            laminar = pt.ReC < kLaminarReynolds;
            Check(kGnielinskiRe, pt.ReC, "coolant side");
            Check(kGnielinskiPr, c.Pr, "coolant side");
            Nu = ForcedConvectionNu(pt.ReC, c.Pr);
        }
        pt.alphaC = CheckFinite(Nu * Div(c.lambda, hydraulic_));
        pt.branch = laminar + 2 * TemperatureBranch(pt.tCoolant, coolantBranches_) +
                    kPropertyBranches * c.branch;
    }

    void SinglePhaseWater(LocalPoint& pt, double t) {
        const FluidState w = props_.water(water_.p, Claimed(water_.p, t));
        pt.waterVelocity = Div(waterFlux_, w.rho);
        pt.ReW = Div(waterFlux_ * wall_.dIn, w.mu);
        Check(kGnielinskiRe, pt.ReW, "water side");
        Check(kGnielinskiPr, w.Pr, "water side");
        pt.alphaW = CheckFinite(ForcedConvectionNu(pt.ReW, w.Pr) * Div(w.lambda, wall_.dIn));
        pt.U = OverallU(wall_, pt.alphaC, pt.alphaW);
        pt.branch += 8 * (pt.ReW < kLaminarReynolds) + 16 * TemperatureBranch(t, waterRegions_) +
                     kPropertyBranches * kPropertyBranches * w.branch;
    }

    void TwoPhaseVelocity(LocalPoint& pt, double x) {
        pt.waterVelocity = CheckFinite(
            waterFlux_ * (Div(x, saturation_.vapour.rho) + Div(1 - x, saturation_.liquid.rho)));
    }

    void BoilingWater(LocalPoint& pt, double x) {
        const FluidState& l = saturation_.liquid;
        const FluidState& v = saturation_.vapour;
        TwoPhaseVelocity(pt, x);
        Check(kGungorWintertonDiameter, wall_.dIn, "water side");
        Check(kGungorWintertonPressure, water_.p, "water side");
        Check(kGungorWintertonMassFlux, waterFlux_, "water side");
        pt.ReW = Div(waterFlux_ * (1 - x) * wall_.dIn, l.mu);
        const double alphaL = DittusBoelterNu(pt.ReW, l.Pr) * Div(l.lambda, wall_.dIn);
        const double invXtt = InverseMartinelli(x, l.rho, v.rho, l.mu, v.mu);
        if (!cooperFactor_)
            cooperFactor_ = CooperPressureFactor(Div(water_.p, PKR), kWaterMolarMass);
        const GungorWintertonPoint gw(alphaL, pt.ReW, invXtt, waterFlux_, saturation_.r,
                                      *cooperFactor_);
        const BoilingPoint b =
            SolveBoilingPoint(wall_, pt.alphaC, pt.gap, [&](double qi) { return gw.Alpha(qi); });
        pt.alphaW = b.alphaWater;
        pt.U = b.U;
    }

    void PostDryoutWater(LocalPoint& pt, double x) {
        const FluidState& l = saturation_.liquid;
        const FluidState& v = saturation_.vapour;
        TwoPhaseVelocity(pt, x);
        Check(kGroeneveldPressure, water_.p, "water side");
        Check(kGroeneveldMassFlux, waterFlux_, "water side");
        const double Y = GroeneveldY(l.rho, v.rho, x);
        if (!(Y > 0))
            throw SizingError(SizingErrorKind::Correlation,
                              std::string(SectionName(s_.kind)) +
                                  ": Groeneveld's post-dryout correlation has no answer at p = " +
                                  FormatShortest(water_.p) + " MPa, x = " + FourDigits(x) +
                                  " (Y = " + FourDigits(Y) + " <= 0, far outside its data)");
        pt.ReW = Div(waterFlux_ * wall_.dIn, v.mu);
        pt.alphaW =
            CheckFinite(GroeneveldNu(pt.ReW, x, l.rho, v.rho, v.Pr, Y) * Div(v.lambda, wall_.dIn));
        pt.U = OverallU(wall_, pt.alphaC, pt.alphaW);
        pt.branch += 64;
    }

    const SizingInputs& in_;
    const DiagramSection& s_;
    const SizingProperties& props_;
    const SectionGeometry& g_;
    TubeWall wall_;
    CoolantLine line_;
    WaterPath water_;
    std::vector<double> coolantBranches_;
    std::vector<double> waterRegions_;  // where the water's IF97 region changes, °C
    SaturatedWater saturation_;
    std::optional<double> cooperFactor_;  // of the section's pressure, at its first boiling point
    std::vector<RememberedInverse> temperatures_;  // of H_PT, one per stretch
    double flowArea_ = 0, hydraulic_ = 0, coolantFlux_ = 0, waterFlux_ = 0;
    std::vector<Warning> warnings_;
};

// Samples per stretch in the search for branch changes and for the extrema;
// halvings that pin a branch change down to 2⁻⁶⁰ of its sample interval.
constexpr int kSamples = 33;
constexpr int kBranchHalvings = 60;
// The ends of a piece are evaluated this far inside it, so that each side's
// own branch gives its one-sided limit.
constexpr double kEndInset = 1e-9;

double Inside(double a, double b, double s) {
    const double inset = kEndInset * (b - a);
    return a + inset + s * (b - a - 2 * inset);
}

// The sample points of a piece: kSamples evenly spaced, the ends inset.
double SampleAt(double a, double b, int i) {
    return Inside(a, b, static_cast<double>(i) / (kSamples - 1));
}

struct Piece {
    const Stretch* stretch;
    double a, b;
    // The integrand goes as a power of the distance to that end.
    bool powerAtA = false, powerAtB = false;
    // Its samples when the piece is a whole stretch, whose samples the search
    // for branch changes took at the same points; empty otherwise.
    std::vector<LocalPoint> samples;
};

// Each stretch cut where the point's branch changes between two samples, the
// change found by halving.
std::vector<Piece> PiecesOf(SectionModel& m) {
    std::vector<Piece> pieces;
    for (const Stretch& st : m.Water().stretches) {
        if (!(st.qB > st.qA)) continue;
        double start = st.qA;
        bool powerAtStart = false;
        std::vector<LocalPoint> samples = {m.At(st, SampleAt(st.qA, st.qB, 0))};
        for (int i = 1; i < kSamples; ++i) {
            const double prevQ = SampleAt(st.qA, st.qB, i - 1);
            const int prevBranch = samples.back().branch;
            const double q = SampleAt(st.qA, st.qB, i);
            samples.push_back(m.At(st, q));
            if (samples.back().branch != prevBranch) {
                double lo = prevQ, hi = q;
                for (int k = 0; k < kBranchHalvings && hi - lo > 0; ++k) {
                    const double mid = 0.5 * (lo + hi);
                    if (mid <= lo || mid >= hi) break;
                    (m.At(st, mid).branch == prevBranch ? lo : hi) = mid;
                }
                const double cut = 0.5 * (lo + hi);
                const bool power = EnhancementSwitches(prevBranch, samples.back().branch);
                pieces.push_back({&st, start, cut, powerAtStart, power, {}});
                start = cut;
                powerAtStart = power;
            }
        }
        if (start != st.qA) samples.clear();
        pieces.push_back({&st, start, st.qB, powerAtStart, false, std::move(samples)});
    }
    return pieces;
}

// The values the results give at the water's inlet (end 0) and outlet (end 1).
void SetEnd(SectionSizing& r, int end, const LocalPoint& pt) {
    r.coolantVelocity[end] = pt.coolantVelocity;
    r.waterVelocity[end] = pt.waterVelocity;
    r.ReCoolant[end] = pt.ReC;
    r.PeCoolant[end] = pt.PeC;
    r.ReWater[end] = pt.ReW;
}

void StartExtremes(SectionSizing& r, const LocalPoint& pt, double at) {
    r.alphaCoolant = {pt.alphaC, pt.alphaC};
    r.alphaWater = {pt.alphaW, pt.alphaW};
    r.qMax = pt.qOuter;
    r.qMaxAt = at;
    r.tWallMax = pt.tWall;
    r.tWallMaxAt = at;
}

void Extend(SectionSizing& r, const LocalPoint& pt, double at) {
    r.alphaCoolant = {std::min(r.alphaCoolant[0], pt.alphaC),
                      std::max(r.alphaCoolant[1], pt.alphaC)};
    r.alphaWater = {std::min(r.alphaWater[0], pt.alphaW), std::max(r.alphaWater[1], pt.alphaW)};
    if (pt.qOuter > r.qMax) {
        r.qMax = pt.qOuter;
        r.qMaxAt = at;
    }
    if (pt.tWall > r.tWallMax) {
        r.tWallMax = pt.tWall;
        r.tWallMaxAt = at;
    }
}

// A quantity whose extreme the results give: +1 its largest value, −1 its smallest.
struct Extremum {
    double LocalPoint::*value;
    double sign;
};
constexpr Extremum kExtrema[] = {{&LocalPoint::alphaC, -1}, {&LocalPoint::alphaC, 1},
                                 {&LocalPoint::alphaW, -1}, {&LocalPoint::alphaW, 1},
                                 {&LocalPoint::qOuter, 1},  {&LocalPoint::tWall, 1}};

// The sample index (fractional) of the parabola's vertex through the best
// sample and its two neighbours, where the best is not at an end.
std::optional<double> ParabolaVertex(const std::vector<LocalPoint>& samples, const Extremum& e) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (e.sign * samples[i].*e.value > e.sign * samples[best].*e.value) best = i;
    if (best == 0 || best + 1 == samples.size()) return std::nullopt;
    const double y0 = samples[best - 1].*e.value, y1 = samples[best].*e.value,
                 y2 = samples[best + 1].*e.value;
    const double curvature = y0 - 2 * y1 + y2;
    if (curvature == 0) return std::nullopt;
    const double shift = std::clamp(0.5 * (y0 - y2) / curvature, -1.0, 1.0);
    return static_cast<double>(best) + shift;
}

// The piece's surface integrand 1/(U·gap) from its samples, which lie evenly
// from one inset end to the other; the two slivers outside them, each a
// kEndInset share of the piece, taken at their end sample's value.
PieceEstimate SamplesEstimate(const Piece& p) {
    std::vector<double> values;
    for (const LocalPoint& pt : p.samples) values.push_back(Div(1.0, pt.U * pt.gap));
    const double inset = kEndInset * (p.b - p.a);
    PieceEstimate e = RombergEstimate(values, p.a + inset, p.b - inset);
    e.value += inset * (values.front() + values.back());
    return e;
}

SectionSizing SizeSection(SectionModel& m, const SizingInputs& in, const DiagramSection& s) {
    SectionSizing r;
    r.kind = s.kind;
    if (s.dtMin && !(*s.dtMin > 0)) m.Crossed(*s.dtMin, s.dtMinAt);
    std::vector<Piece> pieces = PiecesOf(m);

    // Every piece's samples first: they give the extremes and a first estimate
    // of the piece's surface.
    std::vector<double> breaks = {0};
    std::vector<PieceHints> hints;
    for (Piece& p : pieces) {
        for (int i = static_cast<int>(p.samples.size()); i < kSamples; ++i)
            p.samples.push_back(m.At(*p.stretch, SampleAt(p.a, p.b, i)));
        breaks.push_back(p.b);
        hints.push_back({SamplesEstimate(p), p.powerAtA || m.TwoPhaseAtQuality(*p.stretch, p.a, 0),
                         p.powerAtB || m.TwoPhaseAtQuality(*p.stretch, p.b, 1)});
    }
    std::size_t current = 0;
    const auto integrand = [&](double q) {
        while (current + 1 < pieces.size() && q > pieces[current].b) ++current;
        while (current > 0 && q < pieces[current].a) --current;
        const LocalPoint pt = m.At(*pieces[current].stretch, q);
        return Div(1.0, pt.U * pt.gap);
    };
    const std::string what = std::string(SectionName(s.kind)) + " surface";
    // q in kW, the surface in m²: 1000·∫dq/(U·gap).
    r.area =
        1000 * IntegrateByPieces(integrand, breaks, hints, kSurfaceTolerance, what.c_str()).value;

    const SectionGeometry& g = in.geometry[s.kind];
    r.length = Div(r.area, g.tubes * std::numbers::pi * g.d_out * 1e-3);
    const double head = BalanceSectionOf(in, s.kind).meanHead.value_or(0);
    r.U_mean = head > 0 ? Div(1000 * s.load, r.area * head) : 0.0;
    r.dryoutAt = m.Water().dryoutAt;

    bool firstPoint = true;
    for (const Piece& p : pieces) {
        const std::vector<LocalPoint>& samples = p.samples;
        for (int i = 0; i < kSamples; ++i) {
            const double q = SampleAt(p.a, p.b, i);
            if (firstPoint) {
                SetEnd(r, 0, samples.front());
                StartExtremes(r, samples.front(), Div(q, s.load));
                firstPoint = false;
            }
            Extend(r, samples[i], Div(q, s.load));
        }
        SetEnd(r, 1, samples.back());
        // An extremum between two samples: one more point where the parabola
        // through the best sample and its neighbours has its vertex.
        for (const Extremum& e : kExtrema) {
            const std::optional<double> vertex = ParabolaVertex(samples, e);
            if (!vertex) continue;
            const double q = Inside(p.a, p.b, *vertex / (kSamples - 1));
            Extend(r, m.At(*p.stretch, q), Div(q, s.load));
        }
    }
    r.waterMassFlux = {m.WaterFlux(), m.WaterFlux()};
    return r;
}

std::string WarningText(SectionKind kind, const Warning& w) {
    const ValidityRange& r = *w.range;
    return std::string(SectionName(kind)) + ", " + w.side + ": " + r.correlation +
           " used outside its range " + FormatShortest(r.lo) + " <= " + r.quantity +
           " <= " + FormatShortest(r.hi) + (*r.unit != 0 ? std::string(" ") + r.unit : "");
}

// The local values at the diagram's points of a section with a load.
std::vector<LocalSizing> LocalValues(SectionModel& m, const DiagramSection& s) {
    std::vector<LocalSizing> out;
    m.Restart();
    for (const DiagramPoint& point : s.points) {
        const Stretch* stretch = &m.Water().stretches.back();
        for (const Stretch& st : m.Water().stretches)
            if (point.q <= st.qB && st.qB > st.qA) {
                stretch = &st;
                break;
            }
        const double q = std::clamp(point.q, Inside(stretch->qA, stretch->qB, 0),
                                    Inside(stretch->qA, stretch->qB, 1));
        const LocalPoint pt = m.At(*stretch, q);
        out.push_back({pt.U, pt.alphaC, pt.alphaW, pt.qOuter});
    }
    return out;
}

}  // namespace

struct SizingModel::Section {
    SectionModel model;
};

SizingModel::SizingModel(const SizingInputs& in, const Diagram& diagram,
                         const SizingProperties& properties)
    : in_(in), diagram_(diagram), properties_(properties), models_(diagram.sections.size()) {
    CheckGeometry(in.geometry);
}

SizingModel::~SizingModel() = default;

SizingModel::Section& SizingModel::ModelOf(std::size_t k) {
    if (!models_[k])
        models_[k] = std::make_unique<Section>(Section{{in_, diagram_.sections[k], properties_}});
    return *models_[k];
}

Sizing SizingModel::Surfaces() {
    Sizing out;
    for (std::size_t k = 0; k < diagram_.sections.size(); ++k) {
        const DiagramSection& s = diagram_.sections[k];
        if (s.load == 0) {
            SectionSizing empty;
            empty.kind = s.kind;
            out.sections.push_back(empty);
            continue;
        }
        SectionModel& model = ModelOf(k).model;
        model.Restart();
        out.sections.push_back(SizeSection(model, in_, s));
        const SectionSizing& r = out.sections.back();
        const SectionGeometry& g = in_.geometry[s.kind];
        const double dOut = g.d_out * 1e-3, dIn = (g.d_out - 2 * g.wall) * 1e-3;
        out.totalArea += r.area;
        out.tubeMass += CheckFinite(kSteelDensity * g.tubes * r.length * std::numbers::pi / 4 *
                                    (dOut * dOut - dIn * dIn));
        for (const Warning& w : model.Warnings()) out.warnings.push_back(WarningText(s.kind, w));
    }
    return out;
}

std::vector<std::vector<LocalSizing>> SizingModel::Along() {
    std::vector<std::vector<LocalSizing>> out;
    for (std::size_t k = 0; k < diagram_.sections.size(); ++k) {
        const DiagramSection& s = diagram_.sections[k];
        out.push_back(s.load == 0 ? std::vector<LocalSizing>{} : LocalValues(ModelOf(k).model, s));
    }
    return out;
}

std::vector<LocalSizing> SizingAlong(const SizingInputs& in, const DiagramSection& s,
                                     const SizingProperties& properties) {
    if (s.load == 0) return {};
    CheckSectionGeometry(s.kind, in.geometry[s.kind]);
    SectionModel m(in, s, properties);
    return LocalValues(m, s);
}

Sizing SizeSections(const SizingInputs& in, const Diagram& diagram,
                    const SizingProperties& properties) {
    return SizingModel(in, diagram, properties).Surfaces();
}

}  // namespace orvanta
