// The local point of a boiling section, where the water's coefficient depends
// on the heat flux that passes: α_w(q_i) by Gungor–Winterton, and q_i in turn
// (d_o/d_i)·U(α_w)·(T_c − T_w). One scalar equation in q_i, solved in the
// bracket [0, the flux with no water film] to kBoilingPointTolerance.
#pragma once

#include "common/checked_math.h"
#include "sizing/bracketed_root.h"
#include "sizing/tube_wall.h"

namespace orvanta {

inline constexpr double kBoilingPointTolerance = 1e-10;

struct BoilingPoint {
    double qInner;      // W/m², on the inner surface
    double alphaWater;  // W/(m²·K), at qInner
    double U;           // W/(m²·K), outer surface
};

// alphaWater(q) > 0 for q ≥ 0, continuous; gap = T_c − T_w > 0, K.
template <typename AlphaOfFlux>
BoilingPoint SolveBoilingPoint(const TubeWall& wall, double alphaCoolant, double gap,
                               const AlphaOfFlux& alphaWater) {
    const double ratio = Div(wall.dOut, wall.dIn);
    const double film = ResistanceToWaterFilm(wall, alphaCoolant);
    // OverallU with the resistance to the film taken once.
    const auto fluxAt = [&](double qi) {
        return ratio * Div(1.0, film + Div(ratio, alphaWater(qi))) * gap;
    };
    // The residual is −flux < 0 at no flux and positive at the flux an
    // infinite film coefficient would pass, which no finite one reaches.
    const auto residual = [&](double qi) { return CheckFinite(qi - fluxAt(qi)); };
    const double hi = Div(ratio * gap, film);
    const double qi = BracketedRoot(residual, 0.0, hi, residual(0.0), residual(hi),
                                    kBoilingPointTolerance, "boiling heat flux");
    const double alpha = alphaWater(qi);
    return {qi, alpha, OverallU(wall, alphaCoolant, alpha)};
}

}  // namespace orvanta
