// The calculation case orvanta-calc runs: the window's start state, then the
// keys of a JSON case file, then each --set FIELD=VALUE. Keys are the SgCase
// option and input names; anything unknown, of the wrong type, outside its
// option values, or flags that contradict SectionSet, is a CaseUsageError
// naming the key.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "app/case/sg_case.h"

namespace orvanta::cli {

class CaseUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CaseSettings {
    SgCase sg;  // options and inputs; results all zero
    std::optional<char> superheaterFlag, reheaterFlag;  // as given, checked by FinishCase
};

// Sodium, once-through, "E + Ev + PS", reheater placement 11 and the initial
// texts of the input fields; the series superheater.
CaseSettings WindowStartCase();

void ApplyCaseFile(const std::string& path, CaseSettings& settings);
void ApplySetting(const std::string& assignment, CaseSettings& settings);

// The case with the flags the window sets for its SectionSet.
SgCase FinishCase(const CaseSettings& settings);

// Whether name is a real input or Kz, the fields a sweep can vary.
bool IsNumericInput(const std::string& name);
bool IsIntegerInput(const std::string& name);
void SetNumericInput(SgCase& sg, const std::string& name, double value);

}  // namespace orvanta::cli
