// The bracket goal seek takes when the user gives none: the input's present
// value ± kBracketShare, each end drawn in to where the case still
// calculates, and, when the target does not lie between the results at those
// ends, the sign change of a scan over the input's span (scan_ranges.h)
// nearest the present value. Each step is told in a line for the user.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "case/sg_case.h"
#include "case/study_input.h"
#include "case/study_target.h"
#include "sizing/geometry.h"

namespace orvanta {

inline constexpr double kBracketShare = 0.2;  // of |present value|; ±1 about zero
inline constexpr int kBracketClipSteps = 40;  // halvings toward an end that fails
inline constexpr int kBracketScanPoints = 51;

struct SolveBracket {
    double lo, hi;                   // lo < hi
    bool bracketed = false;          // the target lies between the results at lo and hi
    std::vector<std::string> tried;  // what was tried, in order
};

// The present value's bracket, drawn in where the case fails (for a geometry
// key, where it does not size); its lines say so. `vary` is a real input or
// geometry key (CaseError otherwise); geometry: the case's tubes, the defaults
// when it has none.
SolveBracket PresentBracket(const SgCase& start, const StudyInput& vary,
                            const std::optional<Geometry>& geometry = std::nullopt);

// The present value's bracket when it holds `value` of `target`, otherwise the
// scan's (a geometry key's over the range it takes); with no sign change
// anywhere the present one, not bracketed, and a line giving what the result
// ran through.
SolveBracket FindSolveBracket(const SgCase& start, const StudyInput& vary,
                              const StudyTarget& target, double value,
                              const std::optional<Geometry>& geometry = std::nullopt);

}  // namespace orvanta
