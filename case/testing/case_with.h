// A case for a test or a benchmark, written as the calculator's settings.
#pragma once

#include <initializer_list>

#include "case/calculate_command.h"
#include "case/case_file.h"

namespace orvanta::test {

// The start case with each FIELD=VALUE applied, as --set does.
inline SgCase CaseWith(std::initializer_list<const char*> settings) {
    CaseSettings s = StartSettings();
    for (const char* setting : settings) ApplySetting(setting, s);
    return FinishCase(s);
}

// The same case as "Calk" reads it: the inputs read (Ts formed), the fixed
// options written.
inline SgCase ReadCaseWith(std::initializer_list<const char*> settings) {
    return ReadOwnInputs(CaseWith(settings));
}

}  // namespace orvanta::test
