// The coolant path table: every scheme the window offers has a path holding
// each section of its set once, and the profile can step along it.
#include "balance/coolant_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "balance/options.h"

namespace orvanta {
namespace {

// One scheme the window offers: the evaporator letter, the section set, the reheater and
// superheater placements, and how many distinct sections its path must hold.
struct Scheme {
    char kind;
    std::int32_t set, reheater, superheater;
    int sections;
};

// Set 1 expects two sections, set 2 three and set 4 four; set 4 appears only with 'P', once for
// each reheater placement from 11 to 16.
const Scheme kSchemes[] = {
    {'P', 1, 11, 1, 2},  {'E', 1, 11, 11, 2}, {'P', 2, 11, 11, 3}, {'E', 2, 11, 1, 3},
    {'E', 2, 11, 11, 3}, {'P', 4, 11, 1, 4},  {'P', 4, 12, 1, 4},  {'P', 4, 13, 1, 4},
    {'P', 4, 14, 1, 4},  {'P', 4, 15, 1, 4},  {'P', 4, 16, 1, 4},
};

TEST(CoolantPathTable, EverySchemeHoldsEachSectionOnceAndCanBeStepped) {
    for (const Scheme& s : kSchemes) {
        SCOPED_TRACE(std::string(1, s.kind) + " set " + std::to_string(s.set) + " placements " +
                     std::to_string(s.reheater) + "/" + std::to_string(s.superheater));
        const CoolantScheme* scheme = FindCoolantScheme(s.kind, s.set, s.reheater, s.superheater);
        ASSERT_NE(scheme, nullptr);
        std::vector<SectionKind> seen;
        const CoolantStages& stages = scheme->stages;
        for (std::size_t i = 0; i < stages.size(); ++i) {
            // A stage holds one branch, or two that run in parallel.
            ASSERT_GE(stages[i].size(), 1u);
            ASSERT_LE(stages[i].size(), 2u);
            const bool parallel = stages[i].size() == 2;
            if (parallel) {
                EXPECT_EQ(stages[i][0].size(), 1u);  // the branch that takes a share
            }
            for (const CoolantBranch& branch : stages[i])
                for (std::size_t m = 0; m < branch.size(); ++m) {
                    seen.push_back(branch[m]);
                    // Steps are indexed by the section kind's integer value.
                    const CoolantStep step = scheme->steps[static_cast<int>(branch[m])];
                    // A step starts from an end that is known when it is taken.
                    if (step == CoolantStep::Down && m == 0 && i > 0) {
                        EXPECT_EQ(stages[i - 1].size(), 1u) << "down after a parallel stage";
                    }
                    // An Up step on a branch's last section needs the next stage to be a single
                    // branch.
                    if (step == CoolantStep::Up && m + 1 == branch.size() &&
                        i + 1 < stages.size()) {
                        EXPECT_EQ(stages[i + 1].size(), 1u) << "up before a parallel stage";
                    }
                    if (parallel && branch.size() == 1) {
                        EXPECT_EQ(step, CoolantStep::Between) << "a lone branch gets no step";
                    }
                }
        }
        // Sorting puts repeats side by side, so adjacent_find catches any section listed twice,
        // and front() being Economizer means no listed kind sorts before it.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(static_cast<int>(seen.size()), s.sections);
        EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "a section twice";
        EXPECT_EQ(seen.front(), SectionKind::Economizer);
    }
}

// The cases are natural circulation with set 4, placement 17, superheater placement 2 under
// natural circulation with set 2, and set 3.
TEST(CoolantPathTable, KnowsNoPathTheProfileHasNot) {
    EXPECT_EQ(FindCoolantScheme('E', 4, 11, 1), nullptr);
    EXPECT_EQ(FindCoolantScheme('P', 4, 17, 1), nullptr);
    EXPECT_EQ(FindCoolantScheme('E', 2, 11, 2), nullptr);
    EXPECT_EQ(FindCoolantScheme('P', 3, 11, 1), nullptr);
    // For an unknown scheme CoolantPath gives an empty path instead of a null.
    EXPECT_TRUE(CoolantPath('P', 3, 11, 1).empty());
}

}  // namespace
}  // namespace orvanta
