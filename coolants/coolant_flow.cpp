#include "common/checked_math.h"
#include "coolants/coolant_group.h"
#include "coolants/coolants.h"
#include "water/water.h"

namespace orvanta {

void G_TN(CoolantCode code, double pTN, double TtnB, double TtnE, double Qek, double Qis,
          double Qpe, double Qpp, double& Gtn, PropertySet set) {
    // The load and the mean come first for every code, so their faults do too.
    const double Q = CheckFinite(Qek + Qis + Qpe + Qpp);
    const double tm = CheckFinite(TtnB + TtnE) / 2;
    const CoolantGroup group = GroupOf(code);
    if (group == CoolantGroup::HeatCapacity) {
        double cp = 0;
        CP_TN(code, tm, set, cp);
        Gtn = Div(Q, CheckFinite(HeatRetention * cp * CheckFinite(TtnB - TtnE)));
        return;
    }
    if (group != CoolantGroup::Water) return;
    const double hB = H_PT(pTN, TtnB);
    const double hE = H_PT(pTN, TtnE);
    Gtn = Div(Q, CheckFinite(hB - hE) * HeatRetention);
}

}  // namespace orvanta
