// Random cases over every option combination the window can produce, with
// inputs from zero, negative, huge and boundary values up to the plausible:
// each case completes with finite results or raises one of the project's
// errors, and nothing else escapes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "balance/tests/balance_case.h"
#include "common/errors.h"
#include "common/testing/random_draw.h"
#include "coolants/coolants.h"

namespace orvanta {
namespace {

using test::CaseInputs;
using test::CaseResults;

constexpr int kCases = 100000;
// Slices of the cases, each a test of its own, so that CTest runs them side by
// side; every slice covers every coolant and scheme.
constexpr int kShards = 10;
constexpr int kCasesPerShard = kCases / kShards;
static_assert(kCasesPerShard * kShards == kCases);
constexpr std::uint64_t kSeed = 20261216;

class Draw : public test::RandomDraw {
public:
    using RandomDraw::RandomDraw;

    // Mostly near the plausible value, often anywhere in a wide band, now and
    // then a value that breaks arithmetic.
    double Real(double lo, double hi, double wideLo, double wideHi) {
        static const double kEdgeValues[] = {0.0,
                                             -0.0,
                                             1.0,
                                             -1.0,
                                             1e-300,
                                             -1e-300,
                                             std::numeric_limits<double>::denorm_min(),
                                             1e300,
                                             -1e300,
                                             std::numeric_limits<double>::max(),
                                             std::numeric_limits<double>::lowest(),
                                             22.064,
                                             16.529,
                                             100.0,
                                             273.15,
                                             -273.15,
                                             350.0,
                                             623.15,
                                             800.0,
                                             1000.0,
                                             2000.0};
        const std::uint64_t pick = Index(20);
        if (pick < 12) return Between(lo, hi);
        if (pick < 17) return Between(wideLo, wideHi);
        return kEdgeValues[Index(std::size(kEdgeValues))];
    }

    std::int32_t Ratio() {
        static const std::int32_t kEdgeValues[] = {0, 1, -1,
                                                   std::numeric_limits<std::int32_t>::max(),
                                                   std::numeric_limits<std::int32_t>::min()};
        if (Index(5) == 0) return kEdgeValues[Index(std::size(kEdgeValues))];
        return static_cast<std::int32_t>(1 + Index(30));
    }
};

struct Scheme {
    char kind;
    std::int32_t set;
    std::int32_t reheaterPlacement;     // 0: any, as the window last left it
    std::int32_t superheaterPlacement;  // 0: any
};

// Every path the window can produce, the refused one included.
std::vector<Scheme> Schemes() {
    std::vector<Scheme> schemes = {{'P', 1, 0, 0}, {'P', 2, 0, 0},  {'E', 1, 0, 0},
                                   {'E', 2, 0, 1}, {'E', 2, 0, 11}, {'E', 4, 0, 0}};
    for (std::int32_t placement = 11; placement <= 16; ++placement)
        schemes.push_back({'P', 4, placement, 0});
    return schemes;
}

CaseInputs RandomCase(Draw& draw, CoolantCode coolant, const Scheme& scheme) {
    CaseInputs in;
    in.CoolantCode = coolant;
    in.EvaporatorKind = scheme.kind;
    test::SetSectionSet(in, scheme.set);
    in.ReheaterPlacement = scheme.reheaterPlacement != 0
                               ? scheme.reheaterPlacement
                               : static_cast<std::int32_t>(11 + draw.Index(6));
    in.SuperheaterPlacement = scheme.superheaterPlacement != 0 ? scheme.superheaterPlacement
                              : draw.Index(2) == 0             ? 1
                                                               : 11;
    in.Kz = draw.Ratio();
    in.D = draw.Real(10, 500, -1e4, 1e6);
    in.Dpp = draw.Real(10, 400, -1e4, 1e6);
    in.Apr = draw.Real(0, 5, -100, 1000);
    in.pRT = draw.Real(3, 21, -1, 120);
    in.Tpw = draw.Real(150, 300, -300, 1500);
    in.Tpar = draw.Real(300, 560, -300, 1500);
    in.pTN = draw.Real(12, 18, -1, 120);
    in.TtnB = draw.Real(300, 700, -300, 3000);
    in.TtnE = draw.Real(250, 450, -300, 3000);
    in.Ppp = draw.Real(0.2, 6, -1, 120);
    in.XppB = draw.Real(0.5, 2, -5, 10);
    in.TppB = draw.Real(120, 400, -300, 1500);
    in.TppE = draw.Real(200, 560, -300, 1500);
    return in;
}

bool AllFinite(const CaseResults& r) {
    for (const double x :
         {r.Gtn, r.Gek, r.Gis, r.Gpe, r.Gpp, r.Qpg, r.Qek, r.Qis, r.Qpe, r.Qpp, r.TtnIsE, r.TtnPeE,
          r.TtnPPe, r.dtEk, r.dtIs, r.dtPe, r.dtPp, r.dtminIs, r.Tz})
        if (!std::isfinite(x)) return false;
    return true;
}

std::string Describe(const CaseInputs& in) {
    return std::string("coolant ") + in.CoolantCode + ", kind " + in.EvaporatorKind + ", set " +
           std::to_string(in.SectionSet) + ", placements " + std::to_string(in.ReheaterPlacement) +
           "/" + std::to_string(in.SuperheaterPlacement) + ", Kz " + std::to_string(in.Kz) +
           ", D " + std::to_string(in.D) + ", pRT " + std::to_string(in.pRT) + ", Tpw " +
           std::to_string(in.Tpw) + ", Tpar " + std::to_string(in.Tpar) + ", pTN " +
           std::to_string(in.pTN) + ", TtnB " + std::to_string(in.TtnB) + ", TtnE " +
           std::to_string(in.TtnE) + ", Dpp " + std::to_string(in.Dpp) + ", Ppp " +
           std::to_string(in.Ppp) + ", XppB " + std::to_string(in.XppB) + ", TppB " +
           std::to_string(in.TppB) + ", TppE " + std::to_string(in.TppE) + ", Apr " +
           std::to_string(in.Apr);
}

class Robustness : public ::testing::TestWithParam<int> {};

TEST_P(Robustness, EveryCaseCompletesFinitelyOrRaisesAProjectError) {
    const CoolantCode kCoolants[] = {'W', 'N', 'K', 'P', 'H', 'C', 'B', 'S'};
    const std::vector<Scheme> schemes = Schemes();
    const int shard = GetParam();
    Draw draw(kSeed + static_cast<std::uint64_t>(shard));
    int completed = 0, stopped = 0, faulted = 0;
    for (int i = shard * kCasesPerShard; i < (shard + 1) * kCasesPerShard; ++i) {
        const CaseInputs in = RandomCase(draw, kCoolants[i % std::size(kCoolants)],
                                         schemes[(i / std::size(kCoolants)) % schemes.size()]);
        CaseResults r;
        try {
            test::RunCase(in, r);
            ++completed;
        } catch (const CalculationError&) {
            ++stopped;
        } catch (const ArithmeticFault&) {
            ++faulted;
        } catch (const InputConversionError&) {
            ++stopped;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "escaped: " << e.what() << "\n" << Describe(in);
        } catch (...) {
            ADD_FAILURE() << "escaped a non-standard exception\n" << Describe(in);
        }
        if (!AllFinite(r)) ADD_FAILURE() << "a result is not finite\n" << Describe(in);
    }
    RecordProperty("completed", completed);
    RecordProperty("stopped", stopped);
    RecordProperty("faulted", faulted);
    // The draw must reach the end of the calculation often enough to mean something.
    EXPECT_GT(completed, kCasesPerShard / 50) << stopped << " stopped, " << faulted << " faulted";
}

INSTANTIATE_TEST_SUITE_P(Shards, Robustness, ::testing::Range(0, kShards));

}  // namespace
}  // namespace orvanta
