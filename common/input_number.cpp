#include "common/input_number.h"

#include <charconv>
#include <string>
#include <system_error>

#include "common/errors.h"
#include "common/user_text.h"

namespace orvanta {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number in the form std::from_chars reads ("-12.5e3"), or false when the
// text does not follow the grammar.
struct Scanned {
    bool negative = false;
    std::string integerDigits, fractionDigits;
    std::string exponent;  // sign and digits, empty without an exponent
};

bool Scan(std::string_view t, std::string_view separator, Scanned& out) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) out.negative = t[i++] == '-';
    while (i < t.size() && IsDigit(t[i])) out.integerDigits += t[i++];
    if (!separator.empty() && t.substr(i).starts_with(separator)) {
        i += separator.size();
        while (i < t.size() && IsDigit(t[i])) out.fractionDigits += t[i++];
    }
    // A mark alone is no number: it would read as 0.
    if (out.integerDigits.empty() && out.fractionDigits.empty()) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) out.exponent += t[i++];
        const std::size_t first = i;
        while (i < t.size() && IsDigit(t[i])) out.exponent += t[i++];
        if (i == first) return false;
    }
    while (i < t.size() && t[i] == ' ') ++i;
    return i == t.size();
}

// from_chars does not say which way it went out of range; the decimal order
// of the first significant digit does.
bool Underflows(const Scanned& s) {
    const std::string digits = s.integerDigits + s.fractionDigits;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return true;
    long long exponent = 0;
    for (char c : s.exponent)
        if (IsDigit(c) && exponent < 100000000) exponent = exponent * 10 + (c - '0');
    if (!s.exponent.empty() && s.exponent[0] == '-') exponent = -exponent;
    const long long order = static_cast<long long>(s.integerDigits.size()) -
                            static_cast<long long>(first) - 1 + exponent;
    return order < 0;
}

}  // namespace

double ParseInputNumber(std::string_view text, std::string_view decimalSeparator) {
    std::string replaced(text);
    const std::size_t mark = replaced.find_first_of(",.");
    if (mark != std::string::npos) replaced.replace(mark, 1, decimalSeparator);

    Scanned s;
    if (Scan(replaced, decimalSeparator, s)) {
        std::string plain = (s.integerDigits.empty() ? "0" : s.integerDigits) + "." +
                            (s.fractionDigits.empty() ? "0" : s.fractionDigits);
        if (!s.exponent.empty()) plain += "e" + s.exponent;
        double value = 0.0;
        const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
        if (result.ec == std::errc::result_out_of_range && Underflows(s))
            return s.negative ? -0.0 : 0.0;
        if (result.ec == std::errc()) return s.negative ? -value : value;
    }
    throw InputConversionError("'" + UserText(replaced) + "' is not a valid floating point value");
}

}  // namespace orvanta
