// Surface tension of water against its vapour, IAPWS R1-76(2014) Eq. 1.
#include <cmath>

#include "common/checked_math.h"
#include "common/errors.h"
#include "water/transport_tables.h"
#include "water/water_state.h"

namespace orvanta {

double SIGMA_T(double t) {
    const double T = t + if97::kKelvinOffset;
    if (!(T >= iapws::kSigmaTmin && T <= if97::kTc))
        throw CalculationError(StopCode::WaterFunctionRange,
                               "no surface tension outside -25 °C to the critical temperature");
    const double tau = 1.0 - T / if97::kTc;
    return CheckFinite(iapws::kSigmaB * std::pow(tau, iapws::kSigmaMu) *
                       (1.0 + iapws::kSigmab * tau));
}

}  // namespace orvanta
