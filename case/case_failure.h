// A failure of a calculation as data: its kind for the JSON forms ("calc" a
// diagnostic stop or a text that is not a number, "arith" an arithmetic fault),
// its message and the stop's code, which the hints are chosen by.
#pragma once

#include <string>

#include "common/errors.h"

namespace orvanta {

struct CaseFailure {
    const char* kind;
    std::string message;
    StopCode code;
};

inline CaseFailure FailureOf(const Error& e) {
    if (const auto* stop = dynamic_cast<const CalculationError*>(&e))
        return {"calc", e.what(), stop->code()};
    if (dynamic_cast<const ArithmeticFault*>(&e) != nullptr)
        return {"arith", e.what(), StopCode::ArithmeticFault};
    if (dynamic_cast<const InputConversionError*>(&e) != nullptr)
        return {"calc", e.what(), StopCode::NotANumber};
    return {"calc", e.what(), StopCode::BadArgument};
}

}  // namespace orvanta
