#include "sizing/section_sizing.h"

#include <algorithm>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

#include "common/checked_math.h"
#include "common/format.h"
#include "sizing/section_model.h"
#include "sizing/surface_integral.h"

namespace orvanta {
namespace {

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
            const PointBranch prevBranch = samples.back().branch;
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

// The place of sample i of a piece as a fraction of the load: a section's own
// ends are 0 and 1, not the inset points that stand for them.
double SamplePlace(const Piece& p, int i, double load) {
    if (i == 0 && p.a == 0) return 0.0;
    if (i == kSamples - 1 && p.b == load) return 1.0;
    return Div(SampleAt(p.a, p.b, i), load);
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
            const double at = SamplePlace(p, i, s.load);
            if (firstPoint) {
                SetEnd(r, 0, samples.front());
                StartExtremes(r, samples.front(), at);
                firstPoint = false;
            }
            Extend(r, samples[i], at);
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

std::string WarningText(SectionKind kind, const RangeWarning& w) {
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
        for (const RangeWarning& w : model.Warnings())
            out.warnings.push_back(WarningText(s.kind, w));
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
