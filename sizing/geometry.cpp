/*
 * Describes each section's tube geometry as a table of keys, each with a range, and supplies the
 * start case's default geometry. It finds a key from its path "geometry.SECTION.KEY" and checks
 * geometry against the table, throwing a GeometryRefusal at the first value it refuses. WallOf
 * turns a checked section into the TubeWall in metres.
 */
#include "sizing/geometry.h"

#include <cmath>
#include <utility>

#include "common/format.h"

namespace orvanta {

// Row order is key, unit, caption, member, lo, loIncluded, hi. With pitch's lo of 1 excluded, a
// pitch of exactly 1 is refused and 1.001 passes.
const std::array<GeometryKey, kGeometryKeyCount> kGeometryKeys = {{
    {"d_out", "mm", "tube outer diameter d_o", &SectionGeometry::d_out, 0, false, 1000},
    {"wall", "mm", "wall thickness", &SectionGeometry::wall, 0, false, 500},
    {"pitch", "", "relative pitch s/d_o", &SectionGeometry::pitch, 1, false, 10},
    {"tubes", "", "number of tubes", &SectionGeometry::tubes, 1, true, 1e7},
    // From below any tube's wall (a polymer's 0.2); far less, and the boiling's heat flux
    // finds no root or the areas overflow.
    {"lambda_wall", "W/(m K)", "wall conductivity", &SectionGeometry::lambda_wall, 0.1, true, 1000},
    {"fouling_water", "m2 K/W", "fouling resistance on the water side",
     &SectionGeometry::fouling_water, 0, true, 1},
    {"fouling_coolant", "m2 K/W", "fouling resistance on the coolant side",
     &SectionGeometry::fouling_coolant, 0, true, 1},
    {"dryout_quality", "", "dryout quality x_dr", &SectionGeometry::dryout_quality, 0, false, 1},
}};

namespace {

// Tubes of 16 × 2 mm, 900 of them, carry the start case's 100 kg/s at
// 982 kg/(m²·s); the reheater's 800 tubes of 25 × 2 mm carry its 80 kg/s at
// 289 kg/(m²·s). A ferritic steel wall, a thin water-side fouling layer.
constexpr SectionGeometry kMainSection{16, 2, 1.5, 900, 20, 1e-5, 0, 0.9};
// Differs from the main sections only in the tube diameter and count.
constexpr SectionGeometry kReheaterSection{25, 2, 1.5, 800, 20, 1e-5, 0, 0.9};

std::string RangeText(const GeometryKey& k) {
    // The lower bracket follows loIncluded, so d_out reads "(0, 1000]" and tubes "[1, 1e+07]" or
    // however FormatShortest writes 1e7.
    return std::string(k.loIncluded ? "[" : "(") + FormatShortest(k.lo) + ", " +
           FormatShortest(k.hi) + "]";
}

std::string ValueText(const GeometryKey& k, double v) {
    // An empty unit string adds no suffix, so a wall reads "2 mm" and a pitch just "1.5".
    return FormatShortest(v) + (*k.unit != 0 ? std::string(" ") + k.unit : std::string());
}

[[noreturn]] void Refuse(SectionKind section, const GeometryKey& k, double v,
                         const std::string& why) {
    throw GeometryRefusal(section, k, v, why);
}

const GeometryKey& KeyOf(double SectionGeometry::*member) {
    for (const GeometryKey& k : kGeometryKeys)
        if (k.member == member) return k;
    // The fallback row is never reached by the callers below, which pass only members that have
    // rows.
    return kGeometryKeys[0];
}

}  // namespace

// key_ keeps only the row's address, so the row must outlive the refusal; the static rows of
// kGeometryKeys do.
GeometryRefusal::GeometryRefusal(SectionKind section, const GeometryKey& key, double value,
                                 std::string reason)
    : SizingError(SizingErrorKind::Geometry,
                  GeometryKeyPath(section, key) + " = " + ValueText(key, value) + ": " + reason),
      section_(section),
      key_(&key),
      value_(value),
      reason_(std::move(reason)) {}

Geometry DefaultGeometry() {
    Geometry g;
    g[SectionKind::Economizer] = kMainSection;
    g[SectionKind::Evaporator] = kMainSection;
    g[SectionKind::Superheater] = kMainSection;
    g[SectionKind::Reheater] = kReheaterSection;
    return g;
}

std::string GeometryKeyPath(SectionKind section, const GeometryKey& key) {
    return std::string("geometry.") + SectionName(section) + "." + key.key;
}

std::optional<GeometryKeyRef> FindGeometryKey(std::string_view path) {
    constexpr std::string_view prefix = "geometry.";
    if (!path.starts_with(prefix)) return std::nullopt;
    path.remove_prefix(prefix.size());
    for (int s = 0; s < kSectionKindCount; ++s) {
        const auto section = static_cast<SectionKind>(s);
        const std::string_view name = SectionName(section);
        // The name must be followed by a dot and more text, so "geometry.NAME" alone or a name
        // that only begins the path is skipped.
        if (!path.starts_with(name) || path.size() <= name.size() || path[name.size()] != '.')
            continue;
        const std::string_view key = path.substr(name.size() + 1);
        // The key must match in full; any trailing text finds no key and gives nullopt.
        for (const GeometryKey& k : kGeometryKeys)
            if (key == k.key) return GeometryKeyRef{section, &k};
    }
    return std::nullopt;
}

void CheckSectionGeometry(SectionKind section, const SectionGeometry& g) {
    for (const GeometryKey& k : kGeometryKeys) {
        const double v = g.*k.member;
        // Written as a negated test, so a NaN value, for which every comparison is false, is
        // refused as out of range.
        const bool aboveLo = k.loIncluded ? v >= k.lo : v > k.lo;
        if (!(aboveLo && v <= k.hi))
            Refuse(section, k, v, "the " + std::string(k.caption) + " must lie in " + RangeText(k));
    }
    // Runs after the range check, so the count is finite here; 900.5 tubes is refused.
    if (g.tubes != std::floor(g.tubes))
        Refuse(section, KeyOf(&SectionGeometry::tubes), g.tubes,
               "the number of tubes must be a whole number");
    // The ranges alone pass d_out = 16 with wall = 8, which leaves a zero inner diameter; this
    // catches it.
    if (!(g.d_out - 2 * g.wall > 0))
        Refuse(section, KeyOf(&SectionGeometry::wall), g.wall,
               "leaves no inner diameter in a tube of d_out = " + FormatShortest(g.d_out) + " mm");
}

void CheckGeometry(const Geometry& g) {
    // Sections are checked in index order, and the first refusal stops the rest.
    for (int s = 0; s < kSectionKindCount; ++s)
        CheckSectionGeometry(static_cast<SectionKind>(s), g.sections[s]);
}

TubeWall WallOf(const SectionGeometry& g) {
    // Millimetres become metres: 16 × 2 mm gives dOut 0.016 m and dIn 0.012 m. Conductivity and
    // fouling pass through unchanged.
    return {g.d_out * 1e-3, (g.d_out - 2 * g.wall) * 1e-3, g.lambda_wall, g.fouling_water,
            g.fouling_coolant};
}

}  // namespace orvanta
