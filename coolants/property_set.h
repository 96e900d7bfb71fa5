// Which property data a calculation takes: the coolants' own correlations
// ("specified", the default) or the handbooks designers of each coolant use
// ("handbook").
#pragma once

#include <optional>
#include <string_view>

namespace orvanta {

enum class PropertySet { Specified, Handbook };

const char* PropertySetName(PropertySet set);  // "specified", "handbook"
std::optional<PropertySet> PropertySetNamed(std::string_view name);

}  // namespace orvanta
