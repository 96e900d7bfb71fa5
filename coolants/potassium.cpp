#include "common/checked_math.h"
#include "coolants/correlation_support.h"

namespace orvanta {

namespace {
// The message names 800 as the upper end, but the range runs to 1200.
constexpr const char* kRangeText1 = " Авост в SWKL. Аргумент вне диапазона допус-";
constexpr const char* kRangeText2 = "тимых (100-800 гр.Ц.) значений ,t=";
}  // namespace

double SWKL(PropertyCode letter, double t) {
    if (t < 100 || t > 1200) RaiseRangeStop(kRangeText1, kRangeText2, t);
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    switch (UpperLetter(letter)) {
        case 'C':
            if (t < kPotassiumHeatCapacityBreak)
                return CheckFinite(0.7244 - 2.056e-5 * t - 1.401e-7 * t2);
            return CheckFinite(0.7103 + 2.65e-5 * t - 1.786e-7 * t2);
        case 'L':
            return CheckFinite(51.212 - 0.03278 * t + 1.0664e-5 * t2);
        case 'M':
            return CheckFinite(667 - 2.969 * t + 0.007207 * t2 - 8.341e-6 * t3 + 3.659e-9 * t4);
        case 'N':
            return CheckFinite(
                (7.908 - 0.03365 * t + 8.222e-5 * t2 - 9.508e-8 * t3 + 4.171e-11 * t4) * 1e-7);
        case 'P':
            return CheckFinite(
                (10.92 - 0.04622 * t + 1.139e-4 * t2 - 1.316e-7 * t3 + 5.802e-11 * t4) / 1000);
        case 'R':
            return CheckFinite(853.125 - 0.297 * t - 6.381e-5 * t2);
    }
    RaiseUnservedProperty("SWKL", letter);
}

}  // namespace orvanta
