#include "coolants/property_set.h"

namespace orvanta {

const char* PropertySetName(PropertySet set) {
    return set == PropertySet::Handbook ? "handbook" : "specified";
}

std::optional<PropertySet> PropertySetNamed(std::string_view name) {
    if (name == "specified") return PropertySet::Specified;
    if (name == "handbook") return PropertySet::Handbook;
    return std::nullopt;
}

}  // namespace orvanta
