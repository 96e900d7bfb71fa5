#include "format.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace orvanta {

std::string FormatShortest(double x) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, result.ptr);
}

std::string FormatFixed3(double x) {
    // Fifteen digits before the point at most: past them the digits tell nothing.
    constexpr double kLargestFixed = 1e15;
    char buffer[64];
    const auto result =
        std::fabs(x) < kLargestFixed
            ? std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 3)
            : std::to_chars(buffer, buffer + sizeof buffer, x);
    std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
    if (text.size() < 8) text.insert(0, 8 - text.size(), ' ');
    return text;
}

}  // namespace orvanta
