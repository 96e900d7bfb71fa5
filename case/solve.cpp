#include "case/solve.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "case/case_file.h"
#include "case/case_outcome.h"
#include "case/study.h"
#include "common/format.h"

namespace orvanta {
namespace {

// The case at one x, calculated, sized when the target asks for it.
struct Point {
    StudyRow row;
    double value = 0;  // of the target
};

// R(x) − value on a fresh copy of the case, counting the evaluations.
class Residual {
public:
    Residual(const SgCase& start, const SolveRequest& request,
             const std::optional<Geometry>& geometry)
        : base_(start, request.target.sizing() != nullptr ? geometry : std::nullopt,
                request.target.sizing() != nullptr),
          r_(request) {}

    double operator()(double x) {
        ++evaluations;
        last.row = StudyStep(base_, r_.vary, x);
        const std::optional<CaseFailure>& failure =
            last.row.failure ? last.row.failure : last.row.sizingFailure;
        if (failure)
            throw SolveError(failure->kind, "at " + r_.vary.name() + " = " + FormatShortest(x) +
                                                ": " + failure->message);
        const Sizing* sizing = last.row.sizing ? &*last.row.sizing : nullptr;
        const std::optional<double> value = r_.target.valueIn(last.row.result, sizing);
        if (!value)
            throw SolveError("calc", "at " + r_.vary.name() + " = " + FormatShortest(x) + ": " +
                                         r_.target.name() + " is not computed");
        last.value = *value;
        return last.value - r_.value;
    }

    SolveResult At(const Point& p) const {
        return {p.row.value, p.row.result, p.row.sizing, evaluations};
    }

    Point last;
    int evaluations = 0;

private:
    const StudyBase base_;
    const SolveRequest& r_;
};

bool SameSign(double a, double b) {
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}

}  // namespace

void CheckSolveRequest(const SgCase& start, const SolveRequest& r) {
    using Of = ArgumentError::Of;
    if (r.vary.wholeNumbers())
        throw ArgumentError(Of::Vary, "the field is not a real input of the case");
    CheckStudyInput(start, r.vary);
    if (!Computes(start, r.target))
        throw ArgumentError(Of::Target, r.target.name() + " is not computed by the case's scheme");
    if (r.vary.geometryKey() != nullptr && r.target.result() != nullptr)
        throw ArgumentError(Of::Target, r.target.name() + " does not depend on " + r.vary.name());
    if (!(r.lo < r.hi))
        throw ArgumentError(
            Of::Vary, "LO " + FormatShortest(r.lo) + " is not below HI " + FormatShortest(r.hi));
}

SolveResult Solve(const SgCase& start, const SolveRequest& r,
                  const std::optional<Geometry>& geometry) {
    CheckSolveRequest(start, r);
    Residual f(start, r, geometry);
    // Brent (1973): inverse quadratic or secant steps inside a shrinking
    // bracket [b, c], a bisection whenever they would not shrink it enough.
    // Each point keeps the case calculated there.
    double a = r.lo, b = r.hi;
    double fa = f(a);
    const double valueAtLo = f.last.value;
    Point pointA = f.last;
    if (fa == 0) return f.At(pointA);
    double fb = f(b);
    Point pointB = f.last;
    if (fb == 0) return f.At(pointB);
    if (SameSign(fa, fb)) {
        const std::string name = r.target.name(), field = r.vary.name();
        throw SolveError("not_bracketed",
                         name + " = " + FormatShortest(r.value) + " is not bracketed: " + name +
                             "(" + field + " = " + FormatShortest(r.lo) +
                             ") = " + FormatShortest(valueAtLo) + ", " + name + "(" + field +
                             " = " + FormatShortest(r.hi) + ") = " + FormatShortest(f.last.value));
    }
    double c = a, fc = fa, d = b - a, e = d;
    Point pointC = pointA;
    while (true) {
        if (SameSign(fb, fc)) {
            c = a;
            fc = fa;
            pointC = pointA;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
            pointA = pointB;
            pointB = pointC;
            pointC = pointA;
        }
        const double tol = 0.5 * kSolveTolerance * std::max(1.0, std::fabs(b));
        const double m = 0.5 * (c - b);
        if (fb == 0) return f.At(pointB);
        if (std::fabs(m) <= tol) {
            if (std::fabs(fb) <= kSolveResultTolerance * std::max(1.0, std::fabs(r.value)))
                return f.At(pointB);
            // The bracket closed on a step of the result, not on a root.
            const double atB = pointB.value, atC = pointC.value;
            throw SolveError("discontinuous",
                             "the result jumps from " + FormatShortest(b < c ? atB : atC) + " to " +
                                 FormatShortest(b < c ? atC : atB) +
                                 " at x = " + FormatShortest(b) + ", the target lies in the jump");
        }
        if (f.evaluations >= kSolveEvaluations)
            throw SolveError("no_convergence", std::string("no convergence in ") +
                                                   std::to_string(kSolveEvaluations) +
                                                   " evaluations; " + r.vary.name() + " is near " +
                                                   FormatShortest(b));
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
        pointA = pointB;
        b += std::fabs(d) > tol ? d : (m > 0 ? tol : -tol);
        fb = f(b);
        pointB = f.last;
    }
}

}  // namespace orvanta
