// A line under a stop of the calculation naming the inputs to look at, for
// the window's error box and the calculator's "hint": the stop's own text
// stays as it is.
#pragma once

#include <optional>
#include <string>

#include "balance/section.h"
#include "case/case_failure.h"
#include "case/sg_case.h"

namespace orvanta {

// For the stop of the calculate command on this case (its inputs as read),
// with the sections its balance gave before the stop (none before the
// profile); none where the stop's text says all there is.
std::optional<std::string> StopHint(const SgCase& sg, const CaseFailure& failure,
                                    const Sections& sections);

}  // namespace orvanta
