#include <array>

#include "common/checked_math.h"
#include "coolants/correlation_support.h"
#include "coolants/sodium_table.h"

namespace orvanta {

namespace {
// No hyphen after "допус": the joined message reads "допустимых".
constexpr const char* kRangeText1 = " Авост в CWNA. Аргумент вне диапазона допус";
constexpr const char* kRangeText2 = "тимых значений ,t=";
}  // namespace

double CWNA(PropertyCode letter, double t) {
    if (t < 0 || t > 800) RaiseRangeStop(kRangeText1, kRangeText2, t);
    const PropertyCode upper = UpperLetter(letter);
    for (const SodiumPolynomial& row : kSodiumPolynomials) {
        if (row.letter != upper) continue;
        // Powers by repeated multiplication and the sum in ascending order, so
        // that every value is the same to the last bit.
        const double x = t / 100;
        std::array<double, 6> power{};
        power[0] = 1;
        for (std::size_t k = 1; k < power.size(); ++k) power[k] = power[k - 1] * x;
        double value = 0;
        for (std::size_t k = 0; k < power.size(); ++k) value += row.a[k] * power[k];
        return CheckFinite(value);
    }
    RaiseUnservedProperty("CWNA", letter);
}

}  // namespace orvanta
