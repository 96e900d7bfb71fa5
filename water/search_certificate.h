// A cheap proof that a density search (the march from a start by a step, then
// the bisection of the pair it ends at) raises nothing, for callers that need
// only to know that it would not fail, not where it ends.
//
// Two neighbouring march volumes whose computed residuals have a negative
// product end the march there at the latest. Every volume the march and the
// bisection then visit lies between them and the start, where every residual
// is finite; the bisection of a pair of positive volumes ends long before its
// halving limit. So neither raises.
#pragma once

#include "water/region3_isotherm.h"

namespace orvanta::if97 {

// True only where MarchToSignChange(f, start, step, a, b) and then
// BisectResidual(f, a, b) return without raising; false where that is not
// proved (they may still succeed there).
bool SearchCannotRaise(const Region3Isotherm& f, double start, double step);

}  // namespace orvanta::if97
