#include "app/window/window_fields.h"

namespace orvanta {

std::optional<double> WindowResult(const SgCase& sg, CaseResult result) {
    const SectionFlags flags = FlagsOfSectionSet(sg.SectionSet);
    switch (result) {
        case CaseResult::Gpe:
        case CaseResult::Qpe:
            if (flags.SuperheaterFlag != kSectionPresent) return std::nullopt;
            break;
        case CaseResult::Gpp:
        case CaseResult::Qpp:
            if (flags.ReheaterFlag != kSectionPresent) return std::nullopt;
            break;
        default:
            break;
    }
    return ShownResult(sg, result);
}

}  // namespace orvanta
