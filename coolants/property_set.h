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

// Where the set's properties come from, in one line for a tooltip, a help
// text or a report.
const char* PropertySetSources(PropertySet set);

}  // namespace orvanta
