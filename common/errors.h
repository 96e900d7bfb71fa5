// The failures every Orvanta routine can raise, under one base.
//
// A calculation error is a diagnostic stop: its message is the routine's own
// text, shown to the user as it stands. An arithmetic fault stands for the
// floating-point trap of a division by zero, an invalid operation or an
// overflow: the calculation never lets a NaN or an infinity through, it raises
// this instead at the operation that would have produced one. An input
// conversion error reports a field text that is not a number.
#pragma once

#include <stdexcept>
#include <string>

#include "common/stop_code.h"

namespace orvanta {

// The base of every error the project raises: a boundary (a window handler, a
// command of the calculator) catches this once.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every stop carries its code: the kind a hint is chosen by.
class CalculationError : public Error {
public:
    CalculationError(StopCode code, const std::string& message) : Error(message), code_(code) {}
    StopCode code() const noexcept { return code_; }

private:
    StopCode code_;
};

enum class ArithmeticFaultKind { DivisionByZero, InvalidOperation, Overflow };

class ArithmeticFault : public Error {
public:
    explicit ArithmeticFault(ArithmeticFaultKind kind);
    ArithmeticFaultKind kind() const noexcept { return kind_; }

private:
    ArithmeticFaultKind kind_;
};

class InputConversionError : public Error {
public:
    explicit InputConversionError(const std::string& message) : Error(message) {}
};

// The platform's message for each fault.
const char* ArithmeticFaultMessage(ArithmeticFaultKind kind) noexcept;

}  // namespace orvanta
