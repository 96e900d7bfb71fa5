// What every GoogleTest suite of the project shares: the message of an
// expected error, and the value that marks a result a routine must not write.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "common/errors.h"

namespace orvanta::test {

// Results are prefilled with this; one still holding it was not written.
inline constexpr double kNotWritten = -9876.5;

// The message of the error of type E that body raises. Raising nothing, or an
// error of another type, fails the test and returns a text saying so.
template <typename E = Error, typename Body>
std::string MessageOf(Body&& body) {
    try {
        body();
    } catch (const E& e) {
        return e.what();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "raised another error: " << e.what();
        return "<another error>";
    }
    ADD_FAILURE() << "raised nothing";
    return "<no error>";
}

}  // namespace orvanta::test

// The statement raises an E whose message is exactly the one given.
#define EXPECT_ERROR(E, statement, message) \
    EXPECT_EQ(::orvanta::test::MessageOf<E>([&] { statement; }), message)
