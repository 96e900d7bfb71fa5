#include "common/number_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "common/errors.h"
#include "common/input_number.h"

namespace orvanta {
namespace {

std::string WithMark(std::string text, std::string_view decimalSeparator) {
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, decimalSeparator);
    return text;
}

bool ReadsBack(const std::string& text, double value, std::string_view decimalSeparator) {
    try {
        return std::bit_cast<std::uint64_t>(ParseInputNumber(text, decimalSeparator)) ==
               std::bit_cast<std::uint64_t>(value);
    } catch (const Error&) {
        return false;
    }
}

}  // namespace

std::string FormatGeneral(double value, std::string_view decimalSeparator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0.0) return "0";

    // Rounding to 15 digits first decides the notation: 999999999999999.9
    // rounds up to 1E15.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific, 14)
                         .ptr;
    const std::string_view text(buffer, end - buffer);  // d.ddddddddddddddde±XX
    const std::size_t e = text.find('e');
    std::string digits = std::string(text.substr(0, 1)) + std::string(text.substr(2, e - 2));
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string out = value < 0 ? "-" : "";
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            out += "0";
            out += decimalSeparator;
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const std::size_t integerLength = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= integerLength) {
                out += digits;
                out.append(integerLength - digits.size(), '0');
            } else {
                out += digits.substr(0, integerLength);
                out += decimalSeparator;
                out += digits.substr(integerLength);
            }
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += decimalSeparator;
            out += digits.substr(1);
        }
        out += 'E';
        char exponentText[8];
        const auto written =
            std::to_chars(exponentText, exponentText + sizeof exponentText, exponent).ptr;
        out.append(exponentText, written);
    }
    return out;
}

std::string FormatDigits(double value, int digits, std::string_view decimalSeparator) {
    if (digits >= kFullDigits || !std::isfinite(value) || value == 0.0)
        return FormatGeneral(value, decimalSeparator);
    // Rounded once to the digits asked for; the general format then drops the
    // trailing zeros and picks the notation.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::scientific, digits - 1)
                         .ptr;
    double rounded = value;
    std::from_chars(buffer, end, rounded);
    return FormatGeneral(rounded, decimalSeparator);
}

std::string ShortestText(double value, std::string_view decimalSeparator) {
    return WithMark(FormatShortest(value), decimalSeparator);
}

std::string InputText(double value, std::string_view decimalSeparator) {
    std::string text = FormatGeneral(value, decimalSeparator);
    if (ReadsBack(text, value, decimalSeparator)) return text;
    return ShortestText(value, decimalSeparator);
}

std::string FormatGap(double gap, std::string_view decimalSeparator) {
    const double tenths = std::round(gap * 10);
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(tenths) / 10,
                                      std::chars_format::fixed, 1);
    const std::string digits(buffer, result.ec == std::errc() ? result.ptr : buffer);
    return (tenths < 0 ? "\u2212" : "") + WithMark(digits, decimalSeparator) + " °C";
}

std::string FormatDecimals3(double x) {
    const std::string text = FormatFixed3(x);
    return text.substr(text.find_first_not_of(' '));
}

}  // namespace orvanta
