#include "tools/draw_schemes/schemes.h"

#include "balance/coolant_path.h"
#include "balance/options.h"

namespace orvanta::schemes {

std::vector<Scheme> AllSchemes() {
    std::vector<Scheme> schemes;
    for (const ReheaterChoice& choice : kReheaterChoices) {
        Scheme s{&choice, {}};
        // A parallel stage's first branch is the reheater, drawn beside the
        // rows of the second.
        for (const CoolantStage& stage :
             CoolantPath(kOnceThrough, kSetWithReheater, choice.placement, kSuperheaterSeries)) {
            const CoolantBranch& main = stage.back();
            if (stage.size() > 1) s.parallelFirst = static_cast<int>(s.mainPath.size());
            s.mainPath.insert(s.mainPath.end(), main.begin(), main.end());
            if (stage.size() > 1) s.parallelLast = static_cast<int>(s.mainPath.size()) - 1;
        }
        schemes.push_back(std::move(s));
    }
    return schemes;
}

}  // namespace orvanta::schemes
