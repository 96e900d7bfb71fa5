// The bracket goal seek takes when the user gives none: the input's present
// value ± kBracketShare, each end drawn in to where the case still
// calculates, and, when the target does not lie between the results at those
// ends, the sign change of a scan over the input's span (scan_ranges.h)
// nearest the present value. Each step is told in a line for the user.
#pragma once

#include <string>
#include <vector>

#include "case/case_schema.h"
#include "case/sg_case.h"

namespace orvanta {

inline constexpr double kBracketShare = 0.2;  // of |present value|; ±1 about zero
inline constexpr int kBracketClipSteps = 40;  // halvings toward an end that fails
inline constexpr int kBracketScanPoints = 51;

struct SolveBracket {
    double lo, hi;                   // lo < hi
    bool bracketed = false;          // the target lies between the results at lo and hi
    std::vector<std::string> tried;  // what was tried, in order
};

// The present value's bracket, drawn in where the case fails; its lines say so.
// `vary` is a real input (CaseError otherwise).
SolveBracket PresentBracket(const SgCase& start, CaseInput vary);

// The present value's bracket when it holds `value` of `target`, otherwise the
// scan's; with no sign change anywhere the present one, not bracketed, and a
// line giving what the result ran through.
SolveBracket FindSolveBracket(const SgCase& start, CaseInput vary, CaseResult target, double value);

}  // namespace orvanta
