#include "common/checked_math.h"
#include "coolants/correlation_support.h"

namespace orvanta {

namespace {
constexpr const char* kRangeText1 = " Авост в CWPB. Аргумент вне диапазона допус-";
constexpr const char* kRangeText2 = "тимых (300-800 гр.Ц.) значений ,t=";
}  // namespace

double CWPB(PropertyCode letter, double t) {
    if (t < 300 || t > 800) RaiseRangeStop(kRangeText1, kRangeText2, t);
    switch (UpperLetter(letter)) {
        case 'C':
            return 0.1473;
        case 'L':
            if (t < kLeadConductivityBreak) return CheckFinite(0.0023 * t + 14.3);
            return CheckFinite(29.5 - 0.05667 * t + 5.73e-5 * t * t);
        case 'N':
            return CheckFinite((43.8 - 0.0757 * t + 4.67e-5 * t * t) / 1e8);
        case 'P':
            return CheckFinite((4.25 - 0.00627 * t + 2.67e-6 * t * t) / 100);
        case 'R':
            return CheckFinite(11072 - 1.2 * t);
    }
    RaiseUnservedProperty("CWPB", letter);
}

}  // namespace orvanta
