// A case for a test or a benchmark, written as the calculator's settings.
#pragma once

#include <initializer_list>

#include "case/case_file.h"

namespace orvanta::test {

// The start case with each FIELD=VALUE applied, as --set does.
inline SgCase CaseWith(std::initializer_list<const char*> settings) {
    CaseSettings s = StartSettings();
    for (const char* setting : settings) ApplySetting(setting, s);
    return FinishCase(s);
}

}  // namespace orvanta::test
