// The local model of one section: at any q along its load, both fluids'
// states, their coefficients by the correlations their local state chooses,
// U, the gap, the heat flux and the wall, and which branch each comes from.
#pragma once

#include <optional>
#include <vector>

#include "sizing/correlation_choice.h"
#include "sizing/point_branch.h"
#include "sizing/remembered_inverse.h"
#include "sizing/section_sizing.h"
#include "sizing/tube_wall.h"
#include "sizing/water_path.h"

namespace orvanta {

// What one point of a section gives.
struct LocalPoint {
    double gap = 0, tCoolant = 0;  // °C
    double alphaC = 0, alphaW = 0, U = 0;
    double qOuter = 0, tWall = 0;  // W/m², °C
    double coolantVelocity = 0, ReC = 0, PeC = 0;
    double waterVelocity = 0, ReW = 0;
    PointBranch branch;
};

// A correlation used outside its range on one side.
struct RangeWarning {
    const ValidityRange* range;
    const char* side;
};

class SectionModel {
public:
    // The arguments outlive the model.
    SectionModel(const SizingInputs& in, const DiagramSection& s, const SizingProperties& props);

    // Every walk along the section starts here: it forgets what earlier
    // points left behind (the remembered water temperatures, the warnings), so
    // that each walk gives the bits of a model built for it alone.
    void Restart();

    const WaterPath& Water() const { return water_; }
    double WaterFlux() const { return waterFlux_; }

    // The point at q kW inside the stretch. SizingError of kind Crossing where
    // the gap is not above zero, Correlation where Groeneveld's Y ≤ 0.
    LocalPoint At(const Stretch& st, double q);

    // The water's quality at q, clamped to [0, 1].
    double QualityAt(double q) const;

    // Whether the water on a two-phase stretch has the quality x at q. Where
    // boiling starts (x = 0) 1/X_tt goes as x^0.9, and at dry steam (x = 1)
    // Groeneveld's Y as (1 − x)^0.4: the surface integrand follows a power of
    // the distance to such a point.
    bool TwoPhaseAtQuality(const Stretch& st, double q, double x) const {
        return st.regime != WaterRegime::SinglePhase && QualityAt(q) == x;
    }

    // The stop where the lines cross: gap °C at that fraction of the load.
    [[noreturn]] void Crossed(double gap, double at) const;

    // Since the last restart, once per range and side, in order.
    const std::vector<RangeWarning>& Warnings() const { return warnings_; }

private:
    void Check(const ValidityRange& range, double value, const char* side);
    void CheckGroups(const ConvectionMethod& method, const ConvectionGroups& groups,
                     const char* side);
    double WaterTemperature(const Stretch& st, double h);
    void CoolantSide(LocalPoint& pt);
    void SinglePhaseWater(LocalPoint& pt, double t);
    void TwoPhaseVelocity(LocalPoint& pt, double x);
    void BoilingWater(LocalPoint& pt, double x);
    void PostDryoutWater(LocalPoint& pt, double x);

    const DiagramSection& s_;
    const SizingProperties& props_;
    const SectionGeometry& g_;
    TubeWall wall_;
    CoolantLine line_;
    WaterPath water_;
    const ConvectionMethod& coolantMethod_;  // along the bundle, by the coolant's medium
    const ConvectionMethod& waterMethod_;    // in the tubes while single-phase
    std::vector<double> coolantPieces_;      // where the coolant's properties change piece, °C
    std::vector<double> waterRegions_;       // where the water's IF97 region changes, °C
    SaturatedWater saturation_;
    std::optional<double> cooperFactor_;  // of the section's pressure, at its first boiling point
    std::vector<RememberedInverse> temperatures_;  // of H_PT, one per stretch
    double flowArea_ = 0, hydraulic_ = 0, coolantFlux_ = 0, waterFlux_ = 0;
    std::vector<RangeWarning> warnings_;
};

}  // namespace orvanta
