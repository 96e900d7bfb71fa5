#include "case/solve_bracket.h"

#include <cmath>
#include <optional>
#include <utility>

#include "case/case_file.h"
#include "case/case_outcome.h"
#include "case/scan_ranges.h"
#include "case/study.h"
#include "common/number_text.h"

namespace orvanta {
namespace {

// Six digits: the lines say where the search looked, the fields hold the ends.
std::string Number(double x) {
    return FormatDigits(x, 6, ".");
}

std::string WithUnit(const std::string& text, const char* unit) {
    return *unit == '\0' ? text : text + " " + unit;
}

// "TtnB 420 … 630 °C"
std::string Span(const StudyInput& field, double lo, double hi) {
    return WithUnit(field.name() + " " + Number(lo) + " … " + Number(hi), field.unit());
}

// The case with the input at x, calculated and, for a geometry key or a
// sizing number, sized; none where it stops.
class PointsOf {
public:
    PointsOf(const SgCase& start, const StudyInput& vary, const std::optional<Geometry>& geometry,
             bool sized)
        : base_(start, sized ? geometry : std::nullopt, sized), vary_(vary) {}

    std::optional<StudyRow> At(double x) const {
        StudyRow row = StudyStep(base_, vary_, x);
        if (row.failure || row.sizingFailure) return std::nullopt;
        return row;
    }
    bool Calculates(double x) const { return At(x).has_value(); }

    std::optional<double> ResultAt(const StudyTarget& target, double x) const {
        const std::optional<StudyRow> at = At(x);
        if (!at) return std::nullopt;
        return target.valueIn(at->result, at->sizing ? &*at->sizing : nullptr);
    }

    // The last point found calculating on the way from `good` to `bad`.
    double EdgeOfCalculation(double good, double bad) const {
        for (int i = 0; i < kBracketClipSteps; ++i) {
            const double mid = 0.5 * (good + bad);
            (Calculates(mid) ? good : bad) = mid;
        }
        return good;
    }

private:
    const StudyBase base_;
    const StudyInput vary_;
};

bool Straddles(double a, double b) {
    return (a <= 0 && b >= 0) || (a >= 0 && b <= 0);
}

void CheckRealInput(const StudyInput& vary) {
    if (vary.wholeNumbers())
        throw ArgumentError(ArgumentError::Of::Vary,
                            vary.name() + " is not a real input of the case");
}

// Where the scan looks: the input's span, or the range a geometry key takes.
std::pair<double, double> ScanSpan(const StudyInput& vary) {
    if (const GeometryKeyRef* key = vary.geometryKey()) return {key->key->lo, key->key->hi};
    for (const ScanRange& range : kScanRanges)
        if (&InputFieldOf(range.input) == vary.input()) return {range.lo, range.hi};
    return {0, 0};  // every real input has its span
}

// The bracket about the present value, drawn in where the points stop.
SolveBracket Present(const StudyInput& vary, const PointsOf& points, double x0) {
    const double half = x0 != 0 ? std::fabs(x0) * kBracketShare : 1;
    SolveBracket b{x0 - half, x0 + half, false, {}};
    b.tried.push_back(Span(vary, b.lo, b.hi) + ": the present " + Number(x0) +
                      (x0 != 0 ? " ± 20 %" : " ± 1"));
    if (!points.Calculates(x0)) {
        b.tried.push_back("the case does not calculate at the present value");
        return b;
    }
    bool drawnIn = false;
    for (double* end : {&b.lo, &b.hi}) {
        if (points.Calculates(*end)) continue;
        *end = points.EdgeOfCalculation(x0, *end);
        drawnIn = true;
    }
    if (drawnIn)
        b.tried.push_back("drawn in to " + Span(vary, b.lo, b.hi) + ", where the case calculates");
    return b;
}

double PresentValue(const SgCase& start, const StudyInput& vary,
                    const std::optional<Geometry>& geometry) {
    return vary.valueIn(start, geometry.value_or(DefaultGeometry()));
}

}  // namespace

SolveBracket PresentBracket(const SgCase& start, const StudyInput& vary,
                            const std::optional<Geometry>& geometry) {
    CheckRealInput(vary);
    const PointsOf points(start, vary, geometry, vary.geometryKey() != nullptr);
    return Present(vary, points, PresentValue(start, vary, geometry));
}

SolveBracket FindSolveBracket(const SgCase& start, const StudyInput& vary,
                              const StudyTarget& target, double value,
                              const std::optional<Geometry>& geometry) {
    CheckRealInput(vary);
    const PointsOf points(start, vary, geometry, target.sizing() != nullptr);
    const double x0 = PresentValue(start, vary, geometry);
    SolveBracket b = Present(vary, points, x0);
    const std::string name = target.name();
    const std::string wanted = WithUnit(Number(value), target.unit());
    const std::optional<double> atLo = points.ResultAt(target, b.lo),
                                atHi = points.ResultAt(target, b.hi);
    if (atLo && atHi) {
        const std::string runs = name + " runs from " + Number(*atLo) + " to " +
                                 WithUnit(Number(*atHi), target.unit()) + " there";
        if (Straddles(*atLo - value, *atHi - value)) {
            b.tried.push_back(runs + ", across the target " + wanted);
            b.bracketed = true;
            return b;
        }
        b.tried.push_back(runs + ", not across the target " + wanted);
    }

    // Equal steps over the span and the bracket together; of the neighbours
    // that both calculate and straddle the target, the pair nearest the
    // present value.
    const auto [spanLo, spanHi] = ScanSpan(vary);
    const double lo = std::fmin(spanLo, b.lo), hi = std::fmax(spanHi, b.hi);
    std::optional<std::pair<double, double>> best;
    std::optional<double> least, most, previous;
    double previousX = lo;
    for (int i = 0; i < kBracketScanPoints; ++i) {
        const double x =
            i + 1 == kBracketScanPoints ? hi : lo + (hi - lo) * i / (kBracketScanPoints - 1);
        const std::optional<double> at = points.ResultAt(target, x);
        if (at) {
            least = least ? std::fmin(*least, *at) : *at;
            most = most ? std::fmax(*most, *at) : *at;
        }
        if (at && previous && Straddles(*previous - value, *at - value)) {
            const double distance = std::fabs(0.5 * (previousX + x) - x0);
            if (!best || distance < std::fabs(0.5 * (best->first + best->second) - x0))
                best = std::pair{previousX, x};
        }
        previous = at;
        previousX = x;
    }
    const std::string scanned =
        "scanned " + Span(vary, lo, hi) + " at " + std::to_string(kBracketScanPoints) + " points";
    if (best) {
        b = {best->first, best->second, true, std::move(b.tried)};
        b.tried.push_back(scanned + ": " + name + " crosses " + wanted + " between " +
                          WithUnit(Number(b.lo) + " and " + Number(b.hi), vary.unit()));
        return b;
    }
    if (least)
        b.tried.push_back(scanned + ": " + name + " runs from " + Number(*least) + " to " +
                          WithUnit(Number(*most), target.unit()) +
                          " where the case calculates, never across the target");
    else
        b.tried.push_back(scanned + ": the case calculates at none of them");
    return b;
}

}  // namespace orvanta
