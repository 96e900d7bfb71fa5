// What every fuzz target holds the project to: a routine either returns
// finite numbers or raises one of the project's errors. Anything else stops
// the run with a message, so that libFuzzer keeps the input.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <string>

#include "common/errors.h"

namespace orvanta::fuzz {

// The input read front to back, a value at a time; false once it runs out.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Take(void* out, std::size_t n) {
        if (size_ - used_ < n) return false;
        std::memcpy(out, data_ + used_, n);
        used_ += n;
        return true;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_, used_ = 0;
};

// One of the values, chosen by a byte.
template <typename Values>
auto Pick(std::uint8_t byte, const Values& values) {
    return values[byte % std::size(values)];
}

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
