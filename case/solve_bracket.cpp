#include "case/solve_bracket.h"

#include <cmath>
#include <optional>
#include <utility>

#include "case/case_file.h"
#include "case/case_outcome.h"
#include "case/scan_ranges.h"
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
std::string Span(const InputField& field, double lo, double hi) {
    return WithUnit(std::string(field.name) + " " + Number(lo) + " … " + Number(hi), field.unit);
}

// The case with the input at x, calculated; none where it stops.
std::optional<SgCase> CalculatedAt(const SgCase& start, const InputField& vary, double x) {
    SgCase at = start;
    at.*vary.real = x;
    CaseOutcome outcome = EvaluateBalance(at);
    if (outcome.failure) return std::nullopt;
    return std::move(outcome.calculated);
}

bool Calculates(const SgCase& start, const InputField& vary, double x) {
    return CalculatedAt(start, vary, x).has_value();
}

std::optional<double> ResultAt(const SgCase& start, const InputField& vary,
                               const ResultField& target, double x) {
    const std::optional<SgCase> at = CalculatedAt(start, vary, x);
    if (!at) return std::nullopt;
    return *at.*target.value;
}

// The last point found calculating on the way from `good` to `bad`.
double EdgeOfCalculation(const SgCase& start, const InputField& vary, double good, double bad) {
    for (int i = 0; i < kBracketClipSteps; ++i) {
        const double mid = 0.5 * (good + bad);
        (Calculates(start, vary, mid) ? good : bad) = mid;
    }
    return good;
}

bool Straddles(double a, double b) {
    return (a <= 0 && b >= 0) || (a >= 0 && b <= 0);
}

const InputField& RealInput(CaseInput vary) {
    const InputField& field = InputFieldOf(vary);
    if (field.real == nullptr)
        throw ArgumentError(ArgumentError::Of::Vary,
                            std::string(field.name) + " is not a real input of the case");
    return field;
}

}  // namespace

SolveBracket PresentBracket(const SgCase& start, CaseInput vary) {
    const InputField& field = RealInput(vary);
    const double x0 = start.*field.real;
    const double half = x0 != 0 ? std::fabs(x0) * kBracketShare : 1;
    SolveBracket b{x0 - half, x0 + half, false, {}};
    b.tried.push_back(Span(field, b.lo, b.hi) + ": the present " + Number(x0) +
                      (x0 != 0 ? " ± 20 %" : " ± 1"));
    if (!Calculates(start, field, x0)) {
        b.tried.push_back("the case does not calculate at the present value");
        return b;
    }
    bool drawnIn = false;
    for (double* end : {&b.lo, &b.hi}) {
        if (Calculates(start, field, *end)) continue;
        *end = EdgeOfCalculation(start, field, x0, *end);
        drawnIn = true;
    }
    if (drawnIn)
        b.tried.push_back("drawn in to " + Span(field, b.lo, b.hi) + ", where the case calculates");
    return b;
}

SolveBracket FindSolveBracket(const SgCase& start, CaseInput vary, CaseResult target,
                              double value) {
    SolveBracket b = PresentBracket(start, vary);
    const InputField& field = InputFieldOf(vary);
    const ResultField& result = ResultFieldOf(target);
    const std::string name = result.name;
    const std::string wanted = WithUnit(Number(value), result.unit);
    const std::optional<double> atLo = ResultAt(start, field, result, b.lo),
                                atHi = ResultAt(start, field, result, b.hi);
    if (atLo && atHi) {
        const std::string runs = name + " runs from " + Number(*atLo) + " to " +
                                 WithUnit(Number(*atHi), result.unit) + " there";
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
    const ScanRange range = *ScanRangeOf(vary);
    const double lo = std::fmin(range.lo, b.lo), hi = std::fmax(range.hi, b.hi);
    const double x0 = start.*field.real;
    std::optional<std::pair<double, double>> best;
    std::optional<double> least, most, previous;
    double previousX = lo;
    for (int i = 0; i < kBracketScanPoints; ++i) {
        const double x =
            i + 1 == kBracketScanPoints ? hi : lo + (hi - lo) * i / (kBracketScanPoints - 1);
        const std::optional<double> at = ResultAt(start, field, result, x);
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
        "scanned " + Span(field, lo, hi) + " at " + std::to_string(kBracketScanPoints) + " points";
    if (best) {
        b = {best->first, best->second, true, std::move(b.tried)};
        b.tried.push_back(scanned + ": " + name + " crosses " + wanted + " between " +
                          WithUnit(Number(b.lo) + " and " + Number(b.hi), field.unit));
        return b;
    }
    if (least)
        b.tried.push_back(scanned + ": " + name + " runs from " + Number(*least) + " to " +
                          WithUnit(Number(*most), result.unit) +
                          " where the case calculates, never across the target");
    else
        b.tried.push_back(scanned + ": the case calculates at none of them");
    return b;
}

}  // namespace orvanta
