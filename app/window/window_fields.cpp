#include "app/window/window_fields.h"

#include "app/tools/study_fields.h"
#include "case/option_choices.h"

namespace orvanta {

std::optional<double> WindowResult(const SgCase& sg, CaseResult result) {
    if (OfLackingSection(sg, result)) return std::nullopt;
    return ShownResult(sg, result);
}

int SuperheaterItem(std::int32_t placement) {
    for (std::size_t i = 0; i < kSuperheaterChoices.size(); ++i)
        if (kSuperheaterChoices[i].placement == placement) return static_cast<int>(i);
    return SuperheaterItem(kSuperheaterSeries);
}

}  // namespace orvanta
