#include "common/checked_math.h"
#include "coolants/coolants.h"

namespace orvanta {

namespace {
constexpr double kLeadBismuthCp = 0.1465;  // 44.5 % Pb + 55.5 % Bi, kJ/(kg·K)

// 44 % Na + 56 % K, kJ/(kg·K); no range of its own.
double SodiumPotassiumCp(double t) {
    return CheckFinite((1103.2 - 0.4318 * t + 0.0004 * t * t) / 1000);
}
}  // namespace

// The code is compared as it stands: a lower-case letter is no coolant.
void CP_TN(CoolantCode code, double t, double& cp) {
    switch (code) {
        case 'B':
            cp = kLeadBismuthCp;
            return;
        case 'C':
            cp = SWCO2('C', t);
            return;
        case 'H':
            SWHE('C', t, cp);
            return;
        case 'K':
            cp = SWKL('C', t);
            return;
        case 'N':
            cp = CWNA('C', t);
            return;
        case 'P':
            cp = CWPB('C', t);
            return;
        case 'S':
            cp = SodiumPotassiumCp(t);
            return;
    }
}

}  // namespace orvanta
