// What every fuzz target holds the project to: a routine either returns
// finite numbers or raises one of the project's errors. Anything else stops
// the run with a message, so that libFuzzer keeps the input.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "common/errors.h"

namespace orvanta::fuzz {

[[noreturn]] inline void Fail(const std::string& message) {
    std::fprintf(stderr, "fuzz property violated: %s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void CheckFinite(double x, const char* what) {
    if (!std::isfinite(x)) Fail(std::string(what) + " is not finite: " + std::to_string(x));
}

// Runs the call; true when it returned, false when it raised an Error.
template <typename Call>
bool Attempt(const char* what, Call&& call) {
    try {
        call();
        return true;
    } catch (const Error&) {
        return false;
    } catch (const std::exception& e) {
        Fail(std::string(what) + " raised a non-project exception: " + e.what());
    } catch (...) {
        Fail(std::string(what) + " raised a non-standard exception");
    }
}

}  // namespace orvanta::fuzz
