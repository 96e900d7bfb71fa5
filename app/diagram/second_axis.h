// The diagram's second axis: the local heat flux or U of the sizing along
// every section, on the right, with its own ticks and unit.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/diagram/diagram_scene.h"
#include "sizing/section_sizing.h"

namespace orvanta {

enum class SecondAxis { None, HeatFlux, U };

// The choices in the order offered, with their captions.
struct SecondAxisChoice {
    SecondAxis axis;
    const char* caption;
};
inline constexpr std::array<SecondAxisChoice, 3> kSecondAxisChoices = {
    {{SecondAxis::None, "none"}, {SecondAxis::HeatFlux, "heat flux"}, {SecondAxis::U, "U"}}};

// The local sizing at every point of each section, in the diagram's order.
using LocalSizings = std::vector<std::vector<LocalSizing>>;

// What the axis plots of the sizing: the heat flux on the outer surface in
// kW/m², U in W/(m²·K); none for SecondAxis::None.
std::optional<SecondSeries> SecondSeriesOf(SecondAxis axis, const LocalSizings& along);

}  // namespace orvanta
