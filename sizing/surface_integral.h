// The integral of a smooth function over an interval cut into pieces at the
// points where it changes branch: adaptive Gauss–Kronrod (7, 15) on every
// piece, the piece with the largest error estimate halved until the whole
// estimate is within the relative tolerance, at most kMaxSubintervals pieces.
// A piece whose values the caller already has at evenly spaced points may
// start from their Romberg estimate instead of the rule.
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace orvanta {

inline constexpr double kSurfaceTolerance = 1e-7;
inline constexpr int kMaxSubintervals = 2000;

struct Integral {
    double value;
    double errorEstimate;  // the sum of the pieces' |K15 − G7| or Romberg estimates
    int pieces;
};

// breaks: a ≤ … ≤ b, the ends included and sorted; empty pieces are skipped.
// f is evaluated only inside the pieces (never at a break), so a branch change
// at a break takes each side's own branch. CalculationError naming `what` when
// kMaxSubintervals pieces do not reach relTol.
Integral IntegrateByPieces(const std::function<double(double)>& f,
                           const std::vector<double>& breaks, double relTol, const char* what);

// A piece's integral and the estimate of its error, known before the rule.
struct PieceEstimate {
    double value, error;
};

// What the caller knows of the piece from breaks[i] to breaks[i + 1].
struct PieceHints {
    // Stands for the rule on the piece until the piece is halved.
    std::optional<PieceEstimate> first;
    // The integrand goes as a power below one of the distance to that end
    // (its derivative unbounded there): the rules take the piece through a
    // change of variable q − a ∝ u² that flattens it.
    bool powerAtStart = false, powerAtEnd = false;
};

// The same, with hints[i] for the piece from breaks[i] to breaks[i + 1].
Integral IntegrateByPieces(const std::function<double(double)>& f,
                           const std::vector<double>& breaks, const std::vector<PieceHints>& hints,
                           double relTol, const char* what);

// From values at 2^k + 1 evenly spaced points from a to b, ends included
// (k ≥ 2): Romberg's extrapolation of the trapezoid sums to the last column,
// the error the sum of the last two changes along its diagonal. Other counts
// raise CalculationError.
PieceEstimate RombergEstimate(const std::vector<double>& values, double a, double b);

}  // namespace orvanta
