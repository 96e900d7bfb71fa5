// A failure of a calculation as data: its kind for the JSON forms ("calc" a
// diagnostic stop or a text that is not a number, "arith" an arithmetic fault)
// and its message.
#pragma once

#include <string>

#include "common/errors.h"

namespace orvanta {

struct CaseFailure {
    const char* kind;
    std::string message;
};

inline CaseFailure FailureOf(const Error& e) {
    return {dynamic_cast<const ArithmeticFault*>(&e) != nullptr ? "arith" : "calc", e.what()};
}

}  // namespace orvanta
