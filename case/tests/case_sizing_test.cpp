// A case sized through its outcome: every section with a load gets a surface,
// the property set reaches the coolant side, and every way it stops keeps its
// kind.
#include "case/case_sizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "case/testing/case_with.h"

namespace orvanta {
namespace {

using test::CaseWith;

const char* const kWaterCoolant[] = {"EvaporatorKind=E", "SectionSet=1", "CoolantCode=W",
                                     "pTN=15.7",         "TtnB=320",     "TtnE=290",
                                     "pRT=6.3",          "Tpw=220"};

TEST(CaseSizing, SizesEverySectionWithALoad) {
    const struct {
        const char* what;
        SgCase c;
    } cases[] = {
        {"start case", CaseWith({})},
        {"reheater first", CaseWith({"SectionSet=4", "TppE=350", "ReheaterPlacement=15"})},
        // The superheater's steam passes the boundary of regions 2 and 3 at
        // 362.67 °C, where the boundary's two forms leave a few ulps to no region.
        {"natural circulation at 18 MPa",
         CaseWith({"EvaporatorKind=E", "pRT=18", "Tpw=240", "Tpar=540", "TtnB=600", "TtnE=370",
                   "Kz=20", "Apr=1"})},
        {"water coolant",
         CaseWith({kWaterCoolant[0], kWaterCoolant[1], kWaterCoolant[2], kWaterCoolant[3],
                   kWaterCoolant[4], kWaterCoolant[5], kWaterCoolant[6], kWaterCoolant[7]})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CaseOutcome o = Evaluate(c.c);
        const CaseSizing s = SizeOutcome(o, DefaultGeometry());
        ASSERT_FALSE(s.failure) << s.failure->message;
        ASSERT_EQ(s.sizing->sections.size(), o.sections.size());
        double total = 0;
        for (std::size_t k = 0; k < o.sections.size(); ++k) {
            const SectionSizing& z = s.sizing->sections[k];
            EXPECT_EQ(z.kind, o.sections[k].kind);
            EXPECT_EQ(z.area > 0, o.sections[k].load > 0) << SectionName(z.kind);
            EXPECT_TRUE(std::isfinite(z.tWallMax));
            total += z.area;
        }
        EXPECT_NEAR(s.sizing->totalArea, total, 1e-12 * total);
    }
}

// CO2 is the same in both sets; sodium's handbook properties change its film
// coefficients and so its surfaces.
TEST(CaseSizing, TakesTheCasesPropertySet) {
    const auto area = [](std::initializer_list<const char*> settings) {
        const CaseSizing s = SizeCase(CaseWith(settings), DefaultGeometry());
        EXPECT_FALSE(s.failure) << s.failure->message;
        return s.sizing ? s.sizing->totalArea : 0.0;
    };
    EXPECT_EQ(area({"CoolantCode=C", "PropertySet=handbook"}), area({"CoolantCode=C"}));
    EXPECT_NE(area({"PropertySet=handbook"}), area({}));
}

TEST(CaseSizing, EveryStopKeepsItsKind) {
    Geometry thin = DefaultGeometry();
    thin[SectionKind::Economizer].wall = 9;  // thicker than half the tube
    const struct {
        const char* what;
        SgCase c;
        Geometry g;
        const char* kind;
        StopCode code;
    } cases[] = {
        {"the balance", CaseWith({"TtnE=525"}), DefaultGeometry(), "arith",
         StopCode::ArithmeticFault},
        {"the geometry", CaseWith({}), thin, "geometry", StopCode::SizingGeometry},
        {"crossing lines",
         CaseWith({"CoolantCode=C", "SectionSet=2", "D=60", "pRT=19", "Tpw=165", "Tpar=425",
                   "TtnB=555", "TtnE=182"}),
         DefaultGeometry(), "crossing", StopCode::SizingCrossing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CaseSizing s = SizeCase(c.c, c.g);
        ASSERT_TRUE(s.failure);
        EXPECT_FALSE(s.sizing);
        EXPECT_STREQ(s.failure->kind, c.kind);
        EXPECT_EQ(s.failure->code, c.code);
        EXPECT_FALSE(s.failure->message.empty());
    }
}

}  // namespace
}  // namespace orvanta
