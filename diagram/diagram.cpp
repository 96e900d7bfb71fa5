#include "diagram/diagram.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "balance/balance.h"
#include "common/checked_math.h"
#include "diagram/gap_minimum.h"
#include "water/water.h"

namespace orvanta {
namespace {

// A stretch of a section's water side, followed by a parameter s from 0 to 1:
// either by temperature from tA to tB (q from the enthalpy H_PT(p, T), the
// ends' enthalpies given exactly) or at one temperature while q runs.
struct WaterPiece {
    bool isothermal;
    double p, tA, tB;
    double hA, hB;  // at s = 0 and 1 (by temperature)
    double qA, qB;  // at s = 0 and 1
};

// The section's water side and the normalisation of q: q = load·(h − hIn)/(hOut − hIn).
struct WaterSide {
    std::vector<WaterPiece> pieces;
    double hIn = 0, hOut = 0;
};

struct SectionSetup {
    DiagramSection section;
    WaterSide water;
};

double HeatAt(const DiagramSection& s, const WaterSide& w, double h) {
    return CheckFinite(s.load * Div(h - w.hIn, w.hOut - w.hIn));
}

// (q, t) of the water side at s on one piece; the ends exact.
DiagramPoint WaterAt(const DiagramSection& s, const WaterSide& w, const WaterPiece& piece,
                     double param) {
    if (param <= 0) return {piece.qA, 0, piece.tA};
    if (param >= 1) return {piece.qB, 0, piece.isothermal ? piece.tA : piece.tB};
    if (piece.isothermal) return {piece.qA + param * (piece.qB - piece.qA), 0, piece.tA};
    const double t = piece.tA + param * (piece.tB - piece.tA);
    // A step that rounds onto an end takes the end's own enthalpy: H_PT
    // refuses the saturation line.
    const double h = t == piece.tA ? piece.hA : t == piece.tB ? piece.hB : H_PT(piece.p, t);
    return {HeatAt(s, w, h), 0, t};
}

WaterPiece ByTemperature(double p, double tA, double tB, double hA, double hB, double qA,
                         double qB) {
    return {false, p, tA, tB, hA, hB, qA, qB};
}

WaterPiece Isothermal(double t, double qA, double qB) {
    return {true, 0, t, t, 0, 0, qA, qB};
}

// The section's lines as the balance gave its ends; the water side's pieces
// only where it carries a load.
SectionSetup Setup(const DiagramInputs& in, const Section& from) {
    SectionSetup s;
    DiagramSection& d = s.section;
    d.kind = from.kind;
    d.load = from.load;
    d.coolantFlow = from.coolantFlow;
    d.coolantIn = from.coolantIn;
    d.coolantOut = from.coolantOut;
    d.waterIn = from.waterIn.t;
    d.waterOut = from.waterOut.t;
    if (from.load == 0) return s;
    const double p = from.waterIn.p;
    s.water.hIn = from.waterIn.h;
    s.water.hOut = from.waterOut.h;
    if (from.kind == SectionKind::Evaporator) {
        s.water.pieces = {Isothermal(d.waterIn, 0, d.load)};
    } else if (from.kind != SectionKind::Reheater || in.XppB > 1.0) {
        s.water.pieces = {
            ByTemperature(p, d.waterIn, d.waterOut, s.water.hIn, s.water.hOut, 0, d.load)};
    } else {
        // Wet or dry saturated steam enters: it boils dry at Ts(p) first.
        const double hDry = HSP_P(p);
        const double qDry = in.XppB < 1.0 ? HeatAt(d, s.water, hDry) : 0.0;
        if (in.XppB < 1.0) s.water.pieces.push_back(Isothermal(d.waterIn, 0, qDry));
        s.water.pieces.push_back(
            ByTemperature(p, d.waterIn, d.waterOut, hDry, s.water.hOut, qDry, d.load));
    }
    return s;
}

// Enough samples on every piece that an inner minimum is bracketed by them.
constexpr int kMinSamplesPerPiece = 65;

void Trace(const DiagramInputs& in, SectionSetup& setup, int points) {
    DiagramSection& s = setup.section;
    if (setup.water.pieces.empty()) return;
    const CoolantLine coolant(in, s);
    double span = 0;
    for (const WaterPiece& p : setup.water.pieces) span += std::fabs(p.qB - p.qA);

    s.dtMin.reset();
    for (std::size_t k = 0; k < setup.water.pieces.size(); ++k) {
        const WaterPiece& piece = setup.water.pieces[k];
        const double share = span > 0 ? std::fabs(piece.qB - piece.qA) / span : 1.0;
        const int count = std::max(2, static_cast<int>(std::ceil(share * (points - 1))) + 1);
        const auto gapAt = [&](double param, DiagramPoint* out) {
            DiagramPoint point = WaterAt(s, setup.water, piece, param);
            point.tCoolant = coolant.At(point.q);
            if (out != nullptr) *out = point;
            return CheckFinite(point.tCoolant - point.tWater);
        };
        // The drawn points are the search's samples; a coarse drawing gets
        // a finer grid of its own.
        std::vector<double> samples;
        for (int i = 0; i < count; ++i) {
            DiagramPoint point{};
            samples.push_back(gapAt(static_cast<double>(i) / (count - 1), &point));
            if (i > 0 || k == 0) s.points.push_back(point);
        }
        if (count < kMinSamplesPerPiece) {
            samples.clear();
            for (int i = 0; i < kMinSamplesPerPiece; ++i)
                samples.push_back(
                    gapAt(static_cast<double>(i) / (kMinSamplesPerPiece - 1), nullptr));
        }
        const GapMinimum m =
            MinimumOfGap([&](double param) { return gapAt(param, nullptr); }, samples);
        if (!s.dtMin || m.gap < *s.dtMin) {
            s.dtMin = m.gap;
            DiagramPoint at = WaterAt(s, setup.water, piece, m.param);
            s.dtMinAt = Div(at.q, s.load);
        }
    }
}

}  // namespace

// An end the profile left on the saturation line has no enthalpy of its own
// temperature: it is the other end's, shifted by the drop the profile gave the
// section.
CoolantLine::CoolantLine(const DiagramInputs& in, const DiagramSection& s)
    : section_(s), water_(in.coolant == 'W'), pTN_(in.pTN) {
    if (!water_) return;
    const bool inWet = IsSaturation(s.coolantIn), outWet = IsSaturation(s.coolantOut);
    if (inWet && outWet) {
        hIn_ = hOut_ = 0;  // boiling through: one temperature all along
        return;
    }
    const double drop = Div(Div(s.load, HeatRetention), s.coolantFlow);
    hIn_ = inWet ? CheckFinite(H_PT(pTN_, s.coolantOut) + drop) : H_PT(pTN_, s.coolantIn);
    hOut_ = outWet ? CheckFinite(hIn_ - drop) : H_PT(pTN_, s.coolantOut);
}

double CoolantLine::At(double q) const {
    if (q == 0) return section_.coolantOut;
    if (q == section_.load) return section_.coolantIn;
    const double share = Div(q, section_.load);
    if (!water_ || hIn_ == hOut_)
        return CheckFinite(section_.coolantOut +
                           share * (section_.coolantIn - section_.coolantOut));
    return T_PH(pTN_, CheckFinite(hOut_ + share * (hIn_ - hOut_)));
}

bool CoolantLine::IsSaturation(double t) const {
    return pTN_ < PKR && t == TS_P(pTN_);
}

Diagram BuildDiagram(const DiagramInputs& in, int points) {
    points = std::clamp(points, 2, kMaxDiagramPoints);
    std::vector<SectionSetup> setups;
    for (const Section& s : in.sections) setups.push_back(Setup(in, s));

    Diagram d;
    for (SectionSetup& setup : setups) {
        Trace(in, setup, points);
        const DiagramSection& s = setup.section;
        if (s.dtMin && (!d.pinchSection || *s.dtMin < d.pinch)) {
            d.pinchSection = s.kind;
            d.pinch = *s.dtMin;
        }
        d.sections.push_back(std::move(setup.section));
    }
    d.crossed = d.pinchSection && d.pinch <= 0;
    return d;
}

}  // namespace orvanta
