#include "common/input_integer.h"

#include <limits>
#include <string>

#include "common/errors.h"
#include "common/user_text.h"

namespace orvanta {
namespace {

int DigitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v < base ? v : -1;
}

bool Convert(std::string_view t, std::int32_t& out) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    int base = 10;
    if (i < t.size() && t[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
        base = 16;
        i += 2;
    } else if (i < t.size() && (t[i] == 'x' || t[i] == 'X')) {
        base = 16;
        ++i;
    }
    if (i == t.size()) return false;
    // One past the magnitude of INT32_MIN keeps the accumulator small.
    constexpr long long kLimit =
        static_cast<long long>(std::numeric_limits<std::int32_t>::max()) + 2;
    long long magnitude = 0;
    for (; i < t.size(); ++i) {
        const int digit = DigitValue(t[i], base);
        if (digit < 0) return false;
        magnitude = magnitude * base + digit;
        if (magnitude > kLimit) magnitude = kLimit;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

}  // namespace

std::int32_t ParseInputInteger(std::string_view text) {
    std::int32_t value = 0;
    if (!Convert(text, value))
        throw InputConversionError("'" + UserText(text) + "' is not a valid integer value");
    return value;
}

}  // namespace orvanta
