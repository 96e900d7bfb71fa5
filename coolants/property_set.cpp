#include "coolants/property_set.h"

namespace orvanta {

const char* PropertySetName(PropertySet set) {
    return set == PropertySet::Handbook ? "handbook" : "specified";
}

const char* PropertySetSources(PropertySet set) {
    if (set == PropertySet::Specified) return "the coolants' own correlations";
    return "lead and lead-bismuth OECD/NEA 2015, sodium Fink & Leibowitz 1995, potassium "
           "Liquid Metals Handbook 1952, sodium-potassium Foust 1972, helium Petersen 1970; "
           "CO2 and water as in the specified set";
}

std::optional<PropertySet> PropertySetNamed(std::string_view name) {
    if (name == "specified") return PropertySet::Specified;
    if (name == "handbook") return PropertySet::Handbook;
    return std::nullopt;
}

}  // namespace orvanta
