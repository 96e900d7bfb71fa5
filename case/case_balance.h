// The calculation case and the balance's values: the one place where a case's
// fields meet the driver's.
#pragma once

#include "balance/balance.h"
#include "case/sg_case.h"

namespace orvanta {

// The options and inputs the case holds.
BalanceCase BalanceCaseOf(const SgCase& sg);

// The case's results, as a run starts from them (the boundary temperatures the
// case does not keep start at 0).
BalanceResults BalanceResultsOf(const SgCase& sg);

// The results a run wrote, back into the case.
void WriteBalanceResults(const BalanceResults& r, SgCase& sg);

// One run of the balance on the case; what it wrote reaches the case also when
// it stops, and `run` holds the whole of it.
void RunBalanceOn(SgCase& sg, BalanceResults& run);

}  // namespace orvanta
