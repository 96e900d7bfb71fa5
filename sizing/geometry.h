// The tube geometry of every section as a table of keys: name, unit, caption,
// the accepted range and the start case's default, one row per key. A case
// file writes it under "geometry" → section name → key.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "diagram/diagram.h"
#include "sizing/sizing_error.h"
#include "sizing/tube_wall.h"

namespace orvanta {

struct SectionGeometry {
    double d_out = 0;            // tube outer diameter, mm
    double wall = 0;             // wall thickness, mm
    double pitch = 0;            // relative pitch s/d_o
    double tubes = 0;            // number of tubes, a whole number
    double lambda_wall = 0;      // wall conductivity, W/(m·K)
    double fouling_water = 0;    // m²·K/W
    double fouling_coolant = 0;  // m²·K/W
    double dryout_quality = 0;   // where the water boils: 0 < x_dr ≤ 1
};

struct Geometry {
    std::array<SectionGeometry, kSectionKindCount> sections{};
    SectionGeometry& operator[](SectionKind kind) { return sections[static_cast<int>(kind)]; }
    const SectionGeometry& operator[](SectionKind kind) const {
        return sections[static_cast<int>(kind)];
    }
};

// One key of a section's geometry and the values it accepts: lo < v (lo ≤ v
// when loIncluded) and v ≤ hi.
struct GeometryKey {
    const char* key;
    const char* unit;  // "" for a ratio or a count
    const char* caption;
    double SectionGeometry::*member;
    double lo;
    bool loIncluded;
    double hi;
};

inline constexpr int kGeometryKeyCount = 8;
extern const std::array<GeometryKey, kGeometryKeyCount> kGeometryKeys;

// The start case's geometry: a water mass flux of about 1,000 kg/(m²·s) in the
// economizer, the evaporator and the superheater, a few hundred in the reheater.
Geometry DefaultGeometry();

// "geometry.SECTION.KEY", the name a refusal and --set use.
std::string GeometryKeyPath(SectionKind section, const GeometryKey& key);

struct GeometryKeyRef {
    SectionKind section;
    const GeometryKey* key;
};

// The key that a path "geometry.SECTION.KEY" names, or none.
std::optional<GeometryKeyRef> FindGeometryKey(std::string_view path);

// A key's value refused, as data: the section and key (the path
// "geometry.SECTION.KEY"), the value and the reason; the message is
// "PATH = VALUE UNIT: REASON". Its kind is SizingErrorKind::Geometry.
class GeometryRefusal : public SizingError {
public:
    GeometryRefusal(SectionKind section, const GeometryKey& key, double value, std::string reason);
    SectionKind section() const noexcept { return section_; }
    const GeometryKey& key() const noexcept { return *key_; }
    double value() const noexcept { return value_; }
    const std::string& reason() const noexcept { return reason_; }

private:
    SectionKind section_;
    const GeometryKey* key_;
    double value_;
    std::string reason_;
};

// Refuses geometry that makes no sense with a GeometryRefusal naming the key:
// a value outside its key's range, a tube count that is not whole, a wall that
// leaves no inner diameter.
void CheckSectionGeometry(SectionKind section, const SectionGeometry& g);
void CheckGeometry(const Geometry& g);

// The section's wall in SI units (diameters in m).
TubeWall WallOf(const SectionGeometry& g);

}  // namespace orvanta
