/*
 * Builds the case that the window and the calculator start from. It copies in the start list items
 * and the evaporator kind, derives the section flags from the start section set, and parses every
 * input field from its start text.
 */
#include "case/start_case.h"

#include "case/option_choices.h"
#include "common/input_integer.h"
#include "common/input_number.h"

namespace orvanta {

SgCase StartCase() {
    SgCase c;
    c.CoolantCode = kCoolantChoices[kStartCoolantItem].code;
    c.ReheaterPlacement = kReheaterChoices[kStartReheaterItem].placement;
    c.EvaporatorKind = kStartEvaporatorKind;
    c.SectionSet = kStartSectionSet;
    // Both flags come from the one section set, so they cannot disagree with SectionSet.
    const SectionFlags flags = FlagsOfSectionSet(kStartSectionSet);
    c.SuperheaterFlag = flags.SuperheaterFlag;
    c.ReheaterFlag = flags.ReheaterFlag;
    c.SuperheaterPlacement = kSuperheaterSeries;
    for (int i = 0; i < kCaseInputCount; ++i) {
        const InputField& field = kInputFields[static_cast<std::size_t>(i)];
        const char* text = kStartTexts[static_cast<std::size_t>(i)];
        if (field.real != nullptr) {
            c.*field.real = ParseInputNumber(text, ".");
        } else {
            c.*field.integer = ParseInputInteger(text);
        }
    }
    return c;
}

}  // namespace orvanta
