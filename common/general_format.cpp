#include "common/general_format.h"

#include <charconv>
#include <cmath>

namespace orvanta {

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

}  // namespace orvanta
