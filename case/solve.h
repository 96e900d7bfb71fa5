// Goal seek: the value of one real input or geometry key at which a result or
// a sizing number of the case takes a target value, by Brent's method on a
// bracket, so it never leaves [lo, hi].
#pragma once

#include <optional>
#include <string>

#include "case/case_failure.h"
#include "case/case_schema.h"
#include "case/sg_case.h"
#include "case/study_input.h"
#include "case/study_target.h"
#include "common/errors.h"
#include "sizing/geometry.h"
#include "sizing/section_sizing.h"

namespace orvanta {

struct SolveRequest {
    StudyInput vary;     // a real input or geometry key
    double lo, hi;       // lo < hi
    StudyTarget target;  // a result the case's scheme writes or a number it sizes
    double value;
};

// Each stop of the search: the target not bracketed by R(lo) and R(hi), the
// balance or the sizing failing at a point (the message says where and what), no
// convergence within kSolveEvaluations, or a bracket that closed on a jump of
// the result rather than on a root ("the result jumps from A to B at x = X,
// the target lies in the jump").
class SolveError : public Error {
public:
    SolveError(const char* kind, const std::string& message) : Error(message), kind_(kind) {}
    // "not_bracketed", "calc", "arith", "no_convergence" or "discontinuous";
    // the sizing's "geometry", "crossing" or "correlation".
    const char* kind() const noexcept { return kind_; }

private:
    const char* kind_;
};

inline constexpr int kSolveEvaluations = 200;
inline constexpr double kSolveTolerance = 1e-12;  // of max(1, |x|)
// How near the result at the root must come to the target, of max(1, |target|):
// a bracket narrowed to kSolveTolerance that is not this near straddles a jump.
inline constexpr double kSolveResultTolerance = 1e-6;

struct SolveResult {
    double x;
    SgCase solved;                 // the case calculated at x
    std::optional<Sizing> sizing;  // its sizing, for a sizing number's target
    int evaluations;
};

// `start` is a case as the calculator reads it (options and inputs), sized
// with its geometry (the defaults when it has none) when the target is a
// sizing number. The request's fields and bracket are the caller's to check:
// a CaseError for an input that is not real, a geometry key of a section the
// scheme lacks, a target the scheme does not compute, a geometry key with a
// result of the balance, or lo ≥ hi.
SolveResult Solve(const SgCase& start, const SolveRequest& request,
                  const std::optional<Geometry>& geometry = std::nullopt);

// The checks of a request on a case, as CaseErrors naming the problem.
void CheckSolveRequest(const SgCase& start, const SolveRequest& request);

}  // namespace orvanta
