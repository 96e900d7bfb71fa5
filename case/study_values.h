// The values of a study as the dialog takes them in one text: a range
// START:STOP:STEP stepped as the calculator's sweep steps it, or a list of
// numbers separated by semicolons or blanks.
#pragma once

#include <string_view>
#include <vector>

#include "case/study_input.h"

namespace orvanta {

// Every row keeps its whole case, so a study in the window stays far below
// the calculator's limit.
inline constexpr long long kMaxStudySteps = 100000;

// Numbers in the project's grammar with decimalMark as the system's mark; Kz
// and the number of tubes take whole numbers only. CaseError for a text it
// cannot take.
std::vector<double> ParseStudyValues(const StudyInput& field, std::string_view text,
                                     std::string_view decimalMark);

}  // namespace orvanta
