// The surface of every section along the diagram's lines: U at each q from the
// coolant's and the water's coefficients, F = ∫dq/(U·(T_c − T_w)) over the
// pieces between the branch changes, and what the designer reads beside it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "diagram/diagram.h"
#include "sizing/geometry.h"

namespace orvanta {

// One phase's properties at a point, SI: kg/m³, J/(kg·K), Pa·s, W/(m·K).
struct FluidState {
    double rho = 0, cp = 0, mu = 0, lambda = 0, Pr = 0;
    // Changes where a property changes branch (water: ConductivityBranch).
    int branch = 0;
};

// Both saturated phases at a pressure and the latent heat r, J/kg.
struct SaturatedWater {
    FluidState liquid, vapour;
    double r = 0;
};

// What the sizing asks of the property libraries; the case fills them in from
// the water and coolant states. Temperatures °C, pressures MPa.
struct SizingProperties {
    std::function<FluidState(double t)> coolant;  // at the coolant pressure
    std::function<FluidState(double p, double t)> water;
    std::function<SaturatedWater(double p)> saturation;
};

// The sections of one run of the balance with what the diagram drew them
// from, and the tubes of every section.
struct SizingInputs {
    DiagramInputs diagram;
    Geometry geometry;
};

using MinMax = std::array<double, 2>;
using InOut = std::array<double, 2>;  // the water's inlet (q = 0) and outlet (q = load)

struct SectionSizing {
    SectionKind kind;
    double area = 0;                      // m²
    double length = 0;                    // m
    double U_mean = 0;                    // W/(m²·K), Q/(F·Δt_mean)
    MinMax alphaCoolant{}, alphaWater{};  // W/(m²·K)
    double qMax = 0, qMaxAt = 0;          // W/m² on the outer surface, fraction of the load
    double tWallMax = 0, tWallMaxAt = 0;  // °C, fraction of the load
    InOut coolantVelocity{}, waterMassFlux{}, waterVelocity{};  // m/s, kg/(m²·s), m/s
    InOut ReCoolant{}, PeCoolant{}, ReWater{};
    std::optional<double> dryoutAt;  // fraction of the load
};

struct Sizing {
    std::vector<SectionSizing> sections;  // in the diagram's order
    double totalArea = 0;                 // m²
    double tubeMass = 0;                  // kg of steel
    std::vector<std::string> warnings;    // once per section and correlation range
};

inline constexpr double kSteelDensity = 7850;  // kg/m³

// The local values at one point of a section.
struct LocalSizing {
    double U = 0;                             // W/(m²·K), outer surface
    double alphaCoolant = 0, alphaWater = 0;  // W/(m²·K)
    double qOuter = 0;                        // W/m², outer surface
};

// The sizing of one diagram: one model per section with a load, built at its
// first use and kept, so that the surfaces and the local values at the
// diagram's points come from the same model. Each call gives the bits that a
// model built for it alone would give, in either order. The arguments outlive
// it. Errors: GeometryRefusal from the constructor for a refused key;
// SizingError of kind Crossing where the gap is not above zero, Correlation
// where Groeneveld's Y ≤ 0; the property routines' stops pass through.
class SizingModel {
public:
    SizingModel(const SizingInputs& in, const Diagram& diagram, const SizingProperties& properties);
    ~SizingModel();
    SizingModel(const SizingModel&) = delete;
    SizingModel& operator=(const SizingModel&) = delete;

    // Every section of the diagram, in its order; a section with no load sized empty.
    Sizing Surfaces();

    // The local values at every point the diagram drew, section by section in
    // its order (none for a zero load); a point on a branch change takes the
    // earlier side's branch.
    std::vector<std::vector<LocalSizing>> Along();

private:
    struct Section;
    Section& ModelOf(std::size_t k);

    const SizingInputs& in_;
    const Diagram& diagram_;
    const SizingProperties& properties_;
    std::vector<std::unique_ptr<Section>> models_;  // by the diagram's sections, built on first use
};

// One section's local values, from a model of its own (as Along gives them).
std::vector<LocalSizing> SizingAlong(const SizingInputs& in, const DiagramSection& section,
                                     const SizingProperties& properties);

// SizingModel(in, diagram, properties).Surfaces().
Sizing SizeSections(const SizingInputs& in, const Diagram& diagram,
                    const SizingProperties& properties);

}  // namespace orvanta
