#include "app/window/window_fields.h"

#include "app/tools/study_fields.h"

namespace orvanta {

std::optional<double> WindowResult(const SgCase& sg, CaseResult result) {
    if (OfLackingSection(sg, result)) return std::nullopt;
    return ShownResult(sg, result);
}

}  // namespace orvanta
