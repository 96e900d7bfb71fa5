#include "common/checked_math.h"
#include "coolants/correlation_support.h"

// Helium has no range test: any temperature is evaluated, so a power that
// overflows is the only failure, also where two infinite terms leave a NaN.
namespace orvanta {

void RHE_T(double t, double& value) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    if (t > 350)
        value = CheckSum((13.47 - 0.02243 * t + 1.906e-5 * t2 - 6.33e-9 * t3) / 100);
    else
        value = CheckSum((17.55 - 0.05912 * t + 1.396e-4 * t2 - 1.46e-7 * t3) / 100);
}

void CHE_T(double, double& value) {
    value = 5.193;
}

void LHE_T(double t, double& value) {
    value = CheckSum((1.456 + 0.003351 * t - 4.287e-7 * t * t) / 10);
}

void MHE_T(double t, double& value) {
    value = CheckSum((1.888 + 0.004182 * t - 6.286e-7 * t * t) * 10);
}

void NHE_T(double t, double& value) {
    value = CheckSum(9.615 + 0.0724 * t + 6.26e-5 * t * t);
}

void PHE_T(double t, double& value) {
    const double t2 = t * t;
    value = CheckSum((6.733 - 4.968e-4 * t + 3.939e-7 * t2 - 1.783e-10 * t2 * t) / 10);
}

void SWHE(PropertyCode letter, double t, double& value) {
    switch (UpperLetter(letter)) {
        case 'R':
            RHE_T(t, value);
            return;
        case 'C':
            CHE_T(t, value);
            return;
        case 'L':
            LHE_T(t, value);
            return;
        case 'M':
            MHE_T(t, value);
            return;
        case 'N':
            NHE_T(t, value);
            return;
        case 'P':
            PHE_T(t, value);
            return;
    }
}

}  // namespace orvanta
