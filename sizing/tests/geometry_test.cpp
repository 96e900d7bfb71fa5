// The geometry table: the defaults' mass fluxes, the paths, every refusal.
#include "sizing/geometry.h"

#include <gtest/gtest.h>

#include <numbers>

#include "common/format.h"
#include "common/testing/test_support.h"
#include "sizing/sizing_error.h"

namespace orvanta {
namespace {

// Water-side mass flux in kg/(m²·s): the inner diameter is d_out less two walls, converted from mm
// to metres, and the flow is spread over the inner cross-sections of all tubes. With dIn = 0.012 m
// each tube has about 1.131e-4 m², so 1000 kg/(m²·s) at 100 kg/s needs about 884 tubes.
double MassFlux(const SectionGeometry& g, double flow) {
    const double dIn = (g.d_out - 2 * g.wall) * 1e-3;
    return flow / (g.tubes * std::numbers::pi * dIn * dIn / 4);
}

TEST(Geometry, DefaultsGiveTheMassFluxesTheReadmeNames) {
    // The start case: D = 100 kg/s through the main sections, Dpp = 80 kg/s.
    const Geometry g = DefaultGeometry();
    // Each main section must carry 1000 kg/(m²·s) within ±50; the reheater, at 80 kg/s, only has
    // to fall between 200 and 500.
    for (SectionKind s :
         {SectionKind::Economizer, SectionKind::Evaporator, SectionKind::Superheater})
        EXPECT_NEAR(MassFlux(g[s], 100), 1000, 50) << SectionName(s);
    const double reheater = MassFlux(g[SectionKind::Reheater], 80);
    EXPECT_GT(reheater, 200);
    EXPECT_LT(reheater, 500);
    EXPECT_NO_THROW(CheckGeometry(g));
}

TEST(Geometry, PathsNameASectionAndAKey) {
    // A path has three dot-separated parts: "geometry", a section name and a key; the lookup's
    // result is empty for anything else.
    const auto ref = FindGeometryKey("geometry.evaporator.tubes");
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->section, SectionKind::Evaporator);
    EXPECT_STREQ(ref->key->key, "tubes");
    // The path built back from the found section and key must equal the path it was found by.
    EXPECT_EQ(GeometryKeyPath(ref->section, *ref->key), "geometry.evaporator.tubes");
    // These cover, in turn: no key, a missing dot, no "geometry." prefix, an unknown section, an
    // unknown key and one part too many.
    for (const char* wrong :
         {"geometry.evaporator", "geometry.evaporatortubes", "evaporator.tubes",
          "geometry.boiler.tubes", "geometry.evaporator.tube", "geometry.reheater.pitch.x"})
        EXPECT_FALSE(FindGeometryKey(wrong)) << wrong;
}

TEST(Geometry, RefusesWhatMakesNoSense) {
    struct Row {
        SectionKind section;
        // A member pointer lets one table row set any double field of a section.
        double SectionGeometry::*member;
        double value;
        const char* message;
    };
    // Several rows sit just past an end: 0.0999 below 0.1, 0 at the open end of (0, 1], 1.01 above
    // 1, 0.5 below one tube, and 900.5 inside the range but not whole.
    const Row rows[] = {
        {SectionKind::Economizer, &SectionGeometry::wall, 8,
         "geometry.economizer.wall = 8 mm: leaves no inner diameter in a tube of d_out = 16 mm"},
        {SectionKind::Evaporator, &SectionGeometry::pitch, 1,
         "geometry.evaporator.pitch = 1: the relative pitch s/d_o must lie in (1, 10]"},
        {SectionKind::Superheater, &SectionGeometry::tubes, 0.5,
         "geometry.superheater.tubes = 0.5: the number of tubes must lie in [1, 1e+07]"},
        {SectionKind::Superheater, &SectionGeometry::tubes, 900.5,
         "geometry.superheater.tubes = 900.5: the number of tubes must be a whole number"},
        {SectionKind::Reheater, &SectionGeometry::lambda_wall, 0,
         "geometry.reheater.lambda_wall = 0 W/(m K): the wall conductivity must lie in [0.1, "
         "1000]"},
        {SectionKind::Evaporator, &SectionGeometry::lambda_wall, 0.0999,
         "geometry.evaporator.lambda_wall = 0.0999 W/(m K): the wall conductivity must lie in "
         "[0.1, 1000]"},
        {SectionKind::Economizer, &SectionGeometry::fouling_water, -1e-6,
         "geometry.economizer.fouling_water = -1e-06 m2 K/W: the fouling resistance on the water "
         "side must lie in [0, 1]"},
        {SectionKind::Evaporator, &SectionGeometry::fouling_coolant, -1,
         "geometry.evaporator.fouling_coolant = -1 m2 K/W: the fouling resistance on the coolant "
         "side must lie in [0, 1]"},
        {SectionKind::Evaporator, &SectionGeometry::dryout_quality, 0,
         "geometry.evaporator.dryout_quality = 0: the dryout quality x_dr must lie in (0, 1]"},
        {SectionKind::Reheater, &SectionGeometry::dryout_quality, 1.01,
         "geometry.reheater.dryout_quality = 1.01: the dryout quality x_dr must lie in (0, 1]"},
        {SectionKind::Evaporator, &SectionGeometry::d_out, -16,
         "geometry.evaporator.d_out = -16 mm: the tube outer diameter d_o must lie in (0, 1000]"},
    };
    for (const Row& r : rows) {
        // Each row starts from fresh defaults, so the refusal can only come from the one field the
        // row changes.
        Geometry g = DefaultGeometry();
        g[r.section].*r.member = r.value;
        try {
            CheckGeometry(g);
            ADD_FAILURE() << "accepted " << r.message;
        } catch (const GeometryRefusal& e) {
            EXPECT_EQ(e.kind(), SizingErrorKind::Geometry);
            EXPECT_EQ(e.code(), StopCode::SizingGeometry);
            EXPECT_EQ(std::string(e.what()), r.message);
            // The fields say what the message says.
            EXPECT_EQ(e.section(), r.section);
            EXPECT_EQ(e.key().member, r.member);
            EXPECT_EQ(e.value(), r.value);
            // The message is rebuilt from the fields: path, " = ", the value's shortest form, a
            // space and the unit only when the unit is not empty, then ": " and the reason; so
            // pitch, with no unit, reads "pitch = 1: …".
            EXPECT_EQ(std::string(e.what()),
                      GeometryKeyPath(e.section(), e.key()) + " = " + FormatShortest(e.value()) +
                          (*e.key().unit != 0 ? std::string(" ") + e.key().unit : std::string()) +
                          ": " + e.reason());
        }
    }
}

TEST(Geometry, WallInMetres) {
    const TubeWall w = WallOf(DefaultGeometry()[SectionKind::Evaporator]);
    // WallOf gives metres, so the 16 mm outer diameter becomes 0.016 and the inner diameter 0.012.
    EXPECT_DOUBLE_EQ(w.dOut, 0.016);
    EXPECT_DOUBLE_EQ(w.dIn, 0.012);
}

}  // namespace
}  // namespace orvanta
