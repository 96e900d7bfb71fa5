// The three kinds of failure every Orvanta routine can raise.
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

namespace orvanta {

class CalculationError : public std::runtime_error {
public:
    explicit CalculationError(const std::string& message) : std::runtime_error(message) {}
};

enum class ArithmeticFaultKind { DivisionByZero, InvalidOperation, Overflow };

class ArithmeticFault : public std::runtime_error {
public:
    explicit ArithmeticFault(ArithmeticFaultKind kind);
    ArithmeticFaultKind kind() const noexcept { return kind_; }

private:
    ArithmeticFaultKind kind_;
};

class InputConversionError : public std::runtime_error {
public:
    explicit InputConversionError(const std::string& message) : std::runtime_error(message) {}
};

// The platform's message for each fault.
const char* ArithmeticFaultMessage(ArithmeticFaultKind kind) noexcept;

}  // namespace orvanta
