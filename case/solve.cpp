#include "case/solve.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "case/case_file.h"
#include "case/case_outcome.h"
#include "common/format.h"

namespace orvanta {
namespace {

// R(x) − value on a fresh copy of the case, counting the evaluations.
class Residual {
public:
    Residual(const SgCase& start, const SolveRequest& request) : start_(start), r_(request) {}

    double operator()(double x) {
        ++evaluations;
        SgCase at = start_;
        at.*r_.vary->real = x;
        CaseOutcome outcome = EvaluateBalance(at);
        last = std::move(outcome.calculated);
        if (const std::optional<CaseFailure>& failure = outcome.failure)
            throw SolveError(failure->kind, std::string("at ") + r_.vary->name + " = " +
                                                FormatShortest(x) + ": " + failure->message);
        lastValue = last.*r_.target->value;
        return lastValue - r_.value;
    }

    SgCase last;
    double lastValue = 0;
    int evaluations = 0;

private:
    const SgCase& start_;
    const SolveRequest& r_;
};

bool SameSign(double a, double b) {
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}

}  // namespace

void CheckSolveRequest(const SgCase& start, const SolveRequest& r) {
    using Of = ArgumentError::Of;
    if (r.vary == nullptr || r.vary->real == nullptr)
        throw ArgumentError(Of::Vary, "the field is not a real input of the case");
    if (r.target == nullptr)
        throw ArgumentError(Of::Target, "the field is not a result of the case");
    if (!IsWritten(*r.target, ResultsWritten(start.EvaporatorKind, start.SectionSet)))
        throw ArgumentError(Of::Target,
                            std::string(r.target->name) + " is not computed by the case's scheme");
    if (!(r.lo < r.hi))
        throw ArgumentError(
            Of::Vary, "LO " + FormatShortest(r.lo) + " is not below HI " + FormatShortest(r.hi));
}

SolveResult Solve(const SgCase& start, const SolveRequest& r) {
    CheckSolveRequest(start, r);
    Residual f(start, r);
    // Brent (1973): inverse quadratic or secant steps inside a shrinking
    // bracket [b, c], a bisection whenever they would not shrink it enough.
    // Each point keeps the case calculated there.
    double a = r.lo, b = r.hi;
    double fa = f(a);
    const double valueAtLo = f.lastValue;
    SgCase caseA = f.last;
    if (fa == 0) return {a, caseA, f.evaluations};
    double fb = f(b);
    SgCase caseB = f.last;
    if (fb == 0) return {b, caseB, f.evaluations};
    if (SameSign(fa, fb)) {
        const std::string name = r.target->name, field = r.vary->name;
        throw SolveError("not_bracketed",
                         name + " = " + FormatShortest(r.value) + " is not bracketed: " + name +
                             "(" + field + " = " + FormatShortest(r.lo) +
                             ") = " + FormatShortest(valueAtLo) + ", " + name + "(" + field +
                             " = " + FormatShortest(r.hi) + ") = " + FormatShortest(f.lastValue));
    }
    double c = a, fc = fa, d = b - a, e = d;
    SgCase caseC = caseA;
    while (true) {
        if (SameSign(fb, fc)) {
            c = a;
            fc = fa;
            caseC = caseA;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
            caseA = caseB;
            caseB = caseC;
            caseC = caseA;
        }
        const double tol = 0.5 * kSolveTolerance * std::max(1.0, std::fabs(b));
        const double m = 0.5 * (c - b);
        if (fb == 0) return {b, caseB, f.evaluations};
        if (std::fabs(m) <= tol) {
            if (std::fabs(fb) <= kSolveResultTolerance * std::max(1.0, std::fabs(r.value)))
                return {b, caseB, f.evaluations};
            // The bracket closed on a step of the result, not on a root.
            const double atB = caseB.*r.target->value, atC = caseC.*r.target->value;
            throw SolveError("discontinuous",
                             "the result jumps from " + FormatShortest(b < c ? atB : atC) + " to " +
                                 FormatShortest(b < c ? atC : atB) +
                                 " at x = " + FormatShortest(b) + ", the target lies in the jump");
        }
        if (f.evaluations >= kSolveEvaluations)
            throw SolveError("no_convergence",
                             std::string("no convergence in ") + std::to_string(kSolveEvaluations) +
                                 " evaluations; " + r.vary->name + " is near " + FormatShortest(b));
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2 * m * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc, rb = fb / fc;
                p = s * (2 * m * qa * (qa - rb) - (b - a) * (rb - 1));
                q = (qa - 1) * (rb - 1) * (s - 1);
            }
            if (p > 0) q = -q;
            p = std::fabs(p);
            if (2 * p < std::min(3 * m * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = e = m;
            }
        } else {
            d = e = m;
        }
        a = b;
        fa = fb;
        caseA = caseB;
        b += std::fabs(d) > tol ? d : (m > 0 ? tol : -tol);
        fb = f(b);
        caseB = f.last;
    }
}

}  // namespace orvanta
