#include "sizing/section_model.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "common/checked_math.h"
#include "common/format.h"
#include "coolants/coolant_state.h"
#include "sizing/boiling_point.h"
#include "sizing/sizing_error.h"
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

// Where the coolant's properties change piece, °C: the water coolant's IF97
// regions, the specified routines' breaks of the others (taken in either
// property set).
std::vector<double> CoolantPieceTemperatures(CoolantCode code, double pTN) {
    if (MediumOf(code) == CoolantMedium::Water) return WaterRegionTemperatures(pTN);
    const std::span<const double> breaks = SpecifiedPropertyBreaks(code);
    return {breaks.begin(), breaks.end()};
}

// Four significant digits, as a message quotes a local state.
std::string FourDigits(double x) {
    std::array<char, 32> text{};
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::general, 4);
    return std::string(text.data(), end.ptr);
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

const ConvectionMethod& CoolantMethodOf(CoolantCode code) {
    return ConvectionMethodOf(
        ChooseCorrelation(CoolantFluid(MediumOf(code)), FlowPlace::AlongBundle));
}

}  // namespace

SectionModel::SectionModel(const SizingInputs& in, const DiagramSection& s,
                           const SizingProperties& props)
    : s_(s),
      props_(props),
      g_(in.geometry[s.kind]),
      wall_(WallOf(g_)),
      line_(in.diagram, s),
      water_(PathOf(in, s)),
      coolantMethod_(CoolantMethodOf(in.diagram.coolant)),
      waterMethod_(
          ConvectionMethodOf(ChooseCorrelation(LocalFluid::SinglePhaseWater, FlowPlace::InTubes))),
      coolantPieces_(CoolantPieceTemperatures(in.diagram.coolant, in.diagram.pTN)),
      waterRegions_(WaterRegionTemperatures(water_.p)) {
    const double dOut = wall_.dOut;
    flowArea_ = BundleFlowArea(g_.tubes, dOut, g_.pitch);
    hydraulic_ = BundleHydraulicDiameter(dOut, g_.pitch);
    coolantFlux_ = Div(s.coolantFlow, flowArea_);
    waterFlux_ = Div(water_.flow, g_.tubes * std::numbers::pi * wall_.dIn * wall_.dIn / 4);
    if (water_.stretches.front().regime != WaterRegime::SinglePhase || water_.stretches.size() > 1)
        saturation_ = props.saturation(water_.p);
}

void SectionModel::Restart() {
    temperatures_.clear();
    for (const Stretch& st : water_.stretches)
        temperatures_.emplace_back(st.tA, st.hA, st.tB, st.hB);
    warnings_.clear();
}

// The whole point in one body, its helpers inlined: the sizing spends most
// of its time here.
[[gnu::flatten]] LocalPoint SectionModel::At(const Stretch& st, double q) {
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
    pt.tWall = CheckFinite(pt.tCoolant - pt.qOuter * (Div(1.0, pt.alphaC) + wall_.foulingCoolant));
    return pt;
}

double SectionModel::QualityAt(double q) const {
    const double h = EnthalpyAt(water_, q, s_.load);
    return std::clamp(Div(h - water_.hLiquid, water_.hVapour - water_.hLiquid), 0.0, 1.0);
}

void SectionModel::Crossed(double gap, double at) const {
    throw SizingError(
        SizingErrorKind::Crossing,
        std::string(SectionName(s_.kind)) + ": the coolant and water lines cross (smallest gap " +
            FormatShortest(gap) + " °C at " + FormatShortest(at) + " of the load): no surface");
}

void SectionModel::Check(const ValidityRange& range, double value, const char* side) {
    if (range.Holds(value)) return;
    for (const RangeWarning& w : warnings_)
        if (w.range == &range && w.side == side) return;
    warnings_.push_back({&range, side});
}

void SectionModel::CheckGroups(const ConvectionMethod& method, const ConvectionGroups& groups,
                               const char* side) {
    for (const GroupRange& r : method.ranges) Check(*r.range, groups.*r.group, side);
}

// The temperature at which H_PT(p, t) = h inside a single-phase stretch:
// the exact inverse of the enthalpy the diagram follows, to a few ulps.
// Remembered roots start the search only where H_PT is one explicit
// equation, rising in t: one region, and not region 3, whose enthalpy
// comes from a density search.
double SectionModel::WaterTemperature(const Stretch& st, double h) {
    const double p = water_.p;
    const auto enthalpy = [p](double t) { return H_PT(p, Claimed(p, t)); };
    const auto rising = [&](double t1, double t2) {
        const int region = PieceOf(t1, waterRegions_);
        const bool region3 = p >= if97::kP13 && region == 1;
        return t1 < t2 && region == PieceOf(t2, waterRegions_) && !region3;
    };
    return temperatures_[static_cast<std::size_t>(&st - water_.stretches.data())].At(
        h, enthalpy, rising, 1e-15, "water temperature from enthalpy");
}

void SectionModel::CoolantSide(LocalPoint& pt) {
    const FluidState c = props_.coolant(pt.tCoolant);
    pt.coolantVelocity = Div(coolantFlux_, c.rho);
    pt.ReC = Div(coolantFlux_ * hydraulic_, c.mu);
    pt.PeC = Div(coolantFlux_ * hydraulic_ * c.cp, c.lambda);
    const ConvectionGroups groups{pt.ReC, c.Pr, pt.PeC, g_.pitch};
    CheckGroups(coolantMethod_, groups, "coolant side");
    pt.alphaC = CheckFinite(coolantMethod_.Nu(groups) * Div(c.lambda, hydraulic_));
    pt.branch.coolantLaminar = pt.ReC < coolantMethod_.laminarBelowRe;
    pt.branch.coolantPiece = static_cast<std::int8_t>(PieceOf(pt.tCoolant, coolantPieces_));
    pt.branch.coolantConductivity = static_cast<std::int8_t>(c.branch);
}

void SectionModel::SinglePhaseWater(LocalPoint& pt, double t) {
    const FluidState w = props_.water(water_.p, Claimed(water_.p, t));
    pt.waterVelocity = Div(waterFlux_, w.rho);
    pt.ReW = Div(waterFlux_ * wall_.dIn, w.mu);
    const ConvectionGroups groups{pt.ReW, w.Pr, 0, 0};
    CheckGroups(waterMethod_, groups, "water side");
    pt.alphaW = CheckFinite(waterMethod_.Nu(groups) * Div(w.lambda, wall_.dIn));
    pt.U = OverallU(wall_, pt.alphaC, pt.alphaW);
    pt.branch.waterLaminar = pt.ReW < waterMethod_.laminarBelowRe;
    pt.branch.waterRegion = static_cast<std::int8_t>(PieceOf(t, waterRegions_));
    pt.branch.waterConductivity = static_cast<std::int8_t>(w.branch);
}

void SectionModel::TwoPhaseVelocity(LocalPoint& pt, double x) {
    pt.waterVelocity = CheckFinite(
        waterFlux_ * (Div(x, saturation_.vapour.rho) + Div(1 - x, saturation_.liquid.rho)));
}

void SectionModel::BoilingWater(LocalPoint& pt, double x) {
    const FluidState& l = saturation_.liquid;
    const FluidState& v = saturation_.vapour;
    TwoPhaseVelocity(pt, x);
    Check(kGungorWintertonDiameter, wall_.dIn, "water side");
    Check(kGungorWintertonPressure, water_.p, "water side");
    Check(kGungorWintertonMassFlux, waterFlux_, "water side");
    pt.ReW = Div(waterFlux_ * (1 - x) * wall_.dIn, l.mu);
    const double alphaL = DittusBoelterNu(pt.ReW, l.Pr) * Div(l.lambda, wall_.dIn);
    const double invXtt = InverseMartinelli(x, l.rho, v.rho, l.mu, v.mu);
    if (!cooperFactor_) cooperFactor_ = CooperPressureFactor(Div(water_.p, PKR), kWaterMolarMass);
    const GungorWintertonPoint gw(alphaL, pt.ReW, invXtt, waterFlux_, saturation_.r,
                                  *cooperFactor_);
    const BoilingPoint b =
        SolveBoilingPoint(wall_, pt.alphaC, pt.gap, [&](double qi) { return gw.Alpha(qi); });
    pt.alphaW = b.alphaWater;
    pt.U = b.U;
}

void SectionModel::PostDryoutWater(LocalPoint& pt, double x) {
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
    pt.branch.postDryout = true;
}

}  // namespace orvanta
