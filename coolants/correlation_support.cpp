#include "coolants/correlation_support.h"

#include <string>

#include "common/errors.h"
#include "common/format.h"

namespace orvanta {

void RaiseRangeStop(const char* firstText, const char* secondText, double t) {
    throw CalculationError(StopCode::CorrelationRange,
                           std::string(firstText) + secondText + FormatFixed3(t));
}

void RaiseUnservedProperty(const char* routine, PropertyCode letter) {
    throw CalculationError(
        StopCode::BadArgument,
        std::string(routine) + ": no correlation for property letter '" + letter + "'");
}

}  // namespace orvanta
