// Random cases with random tube geometry over every coolant and scheme: each
// sizing gives finite numbers or one of the failures a user can meet, with its
// kind; nothing else escapes and nothing hangs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <string>

#include "case/case_file.h"
#include "case/case_sizing.h"
#include "case/start_case.h"
#include "common/testing/random_draw.h"

namespace orvanta {
namespace {

constexpr int kCases = 10000;
constexpr int kShards = 10;  // run side by side by CTest
constexpr int kCasesPerShard = kCases / kShards;
static_assert(kCasesPerShard * kShards == kCases);
constexpr std::uint64_t kSeed = 20261217;

class Draw : public test::RandomDraw {
public:
    using RandomDraw::RandomDraw;
    // Mostly plausible, now and then anywhere in a wide band.
    double Real(double lo, double hi, double wideLo, double wideHi) {
        return Index(8) == 0 ? Between(wideLo, wideHi) : Between(lo, hi);
    }
};

SgCase RandomCase(Draw& d) {
    CaseSettings settings = StartSettings();
    SgCase& c = settings.sg;
    constexpr const char* kCoolants = "WNKPHCBS";
    constexpr std::int32_t kSets[] = {1, 2, 4};
    c.CoolantCode = kCoolants[d.Index(8)];
    c.EvaporatorKind = d.Index(2) == 0 ? 'E' : 'P';
    c.SectionSet = kSets[d.Index(3)];
    c.ReheaterPlacement = static_cast<std::int32_t>(11 + d.Index(6));
    c.SuperheaterPlacement = d.Index(2) == 0 ? 1 : 11;
    c.D = d.Real(20, 200, -10, 2000);
    c.pRT = d.Real(4, 20, 0.001, 30);
    c.pTN = d.Real(0.5, 16, 0, 40);
    c.TtnB = d.Real(450, 650, 0, 1200);
    c.TtnE = d.Real(250, 400, 0, 1200);
    c.Tpw = d.Real(150, 260, 0, 500);
    c.Tpar = d.Real(400, 560, 0, 900);
    c.Dpp = d.Real(20, 100, -10, 1000);
    c.TppB = d.Real(200, 350, 0, 700);
    c.TppE = d.Real(400, 560, 0, 900);
    c.XppB = d.Real(0.8, 2, 0, 3);
    c.Ppp = d.Real(0.3, 5, 0.001, 25);
    c.Apr = d.Real(0, 2, -5, 50);
    c.Kz = static_cast<std::int32_t>(d.Index(30)) + 1;
    return FinishCase(settings);
}

Geometry RandomGeometry(Draw& d) {
    Geometry g = DefaultGeometry();
    for (SectionGeometry& s : g.sections) {
        s.d_out = d.Real(10, 40, -5, 2000);
        s.wall = d.Real(1, 4, -1, 30);
        s.pitch = d.Real(1.2, 2.2, 0.5, 12);
        s.tubes = std::floor(d.Real(100, 5000, -10, 2e7));
        s.lambda_wall = d.Real(15, 50, -1, 2000);
        s.fouling_water = d.Real(0, 1e-4, -1e-4, 2);
        s.fouling_coolant = d.Real(0, 1e-4, -1e-4, 2);
        s.dryout_quality = d.Real(0.5, 1, -0.5, 1.5);
    }
    return g;
}

bool Finite(const std::array<double, 2>& v) {
    return std::isfinite(v[0]) && std::isfinite(v[1]);
}

class SizingRobustness : public ::testing::TestWithParam<int> {};

TEST_P(SizingRobustness, FiniteOrAProjectFailure) {
    const std::set<std::string> kinds = {"calc", "arith", "geometry", "crossing", "correlation"};
    Draw d(kSeed + static_cast<std::uint64_t>(GetParam()));
    int sized = 0;
    for (int i = 0; i < kCasesPerShard; ++i) {
        const SgCase c = RandomCase(d);
        const Geometry g = RandomGeometry(d);
        CaseSizing r;
        try {
            r = SizeCase(c, g);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "case " << i << " escaped: " << e.what();
            continue;
        }
        if (r.failure) {
            EXPECT_TRUE(kinds.count(r.failure->kind)) << r.failure->kind;
            EXPECT_FALSE(r.failure->message.empty());
            continue;
        }
        ASSERT_TRUE(r.sizing);
        ++sized;
        EXPECT_TRUE(std::isfinite(r.sizing->totalArea) && std::isfinite(r.sizing->tubeMass));
        for (const SectionSizing& s : r.sizing->sections) {
            EXPECT_TRUE(std::isfinite(s.area) && s.area >= 0) << i;
            EXPECT_TRUE(std::isfinite(s.length) && std::isfinite(s.U_mean));
            EXPECT_TRUE(std::isfinite(s.qMax) && std::isfinite(s.tWallMax));
            EXPECT_TRUE(Finite(s.alphaCoolant) && Finite(s.alphaWater) &&
                        Finite(s.coolantVelocity) && Finite(s.waterMassFlux) &&
                        Finite(s.waterVelocity) && Finite(s.ReCoolant) && Finite(s.PeCoolant) &&
                        Finite(s.ReWater));
        }
    }
    // The plausible draws reach the sizing itself, not only its refusals.
    EXPECT_GT(sized, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, SizingRobustness, ::testing::Range(0, kShards));

}  // namespace
}  // namespace orvanta
