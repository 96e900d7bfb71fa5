#include <cmath>
#include <string>

#include "common/checked_math.h"
#include "common/errors.h"
#include "common/format.h"
#include "coolants/coolant_group.h"
#include "coolants/coolants.h"
#include "water/water.h"

namespace orvanta {

namespace {

// The temperature change of the coolant across the section at heat capacity cp.
double TemperatureDrop(double Qsec, double Gsec, double cp) {
    return Div(Div(Qsec, HeatRetention), CheckFinite(cp * Gsec));
}

// The end to be found from the known one, with cp settled by iteration: cp is
// taken at the known end, then at the mean of the two ends, until two
// successive values differ by at most 1 %. The ends kept are those computed
// with the heat capacity under test, not with the one that confirmed it.
void IterateHeatCapacity(CoolantCode code, PropertySet set, double Qsec, double Gsec, double known,
                         bool inletWanted, double& inlet, double& outlet) {
    double tc = known;
    for (int pass = 0; pass < kSectionPassLimit; ++pass) {
        double cp1 = 0;
        CP_TN(code, tc, set, cp1);
        const double drop = TemperatureDrop(Qsec, Gsec, cp1);
        if (inletWanted) {
            inlet = CheckFinite(known + drop);
            outlet = known;
        } else {
            inlet = known;
            outlet = CheckFinite(known - drop);
        }
        const double tm = CheckFinite(inlet + outlet) / 2;
        double cp2 = 0;
        CP_TN(code, tm, set, cp2);
        if (std::fabs(Div(cp1 - cp2, cp1)) <= 0.01) return;
        tc = tm;
    }
    throw CalculationError(StopCode::HeatCapacityNoConvergence,
                           "T_TN: the coolant heat capacity does not converge in " +
                               FormatShortest(kSectionPassLimit) + " passes");
}

// The enthalpy change of water across the section.
double EnthalpyDrop(double Qsec, double Gsec) {
    return Div(Div(Qsec, HeatRetention), Gsec);
}

}  // namespace

void T_TN(CoolantCode code, double Qsec, double Gsec, double TsecB, double TsecE, double pTN,
          double& inlet, double& outlet, PropertySet set) {
    if (Gsec == 0)
        throw CalculationError(StopCode::NoCoolantFlow,
                               "T_TN: coolant flow through the section is zero");
    if (TsecB == 0 && TsecE == 0)
        throw CalculationError(
            StopCode::NoKnownCoolantEnd,
            "T_TN: both coolant end temperatures of the section are zero, none is known");

    const CoolantGroup group = GroupOf(code);
    if (TsecB == 0) {  // the inlet is wanted, the outlet is known
        if (group == CoolantGroup::HeatCapacity) {
            IterateHeatCapacity(code, set, Qsec, Gsec, TsecE, true, inlet, outlet);
        } else if (group == CoolantGroup::Water) {
            const double hKnown = H_PT(pTN, TsecE);  // its stop before the drop's fault
            const double h = CheckFinite(hKnown + EnthalpyDrop(Qsec, Gsec));
            inlet = T_PH(pTN, h);
            outlet = TsecE;
        }
    } else if (TsecE == 0) {  // the outlet is wanted, the inlet is known
        if (group == CoolantGroup::HeatCapacity) {
            IterateHeatCapacity(code, set, Qsec, Gsec, TsecB, false, inlet, outlet);
        } else if (group == CoolantGroup::Water) {
            const double hKnown = H_PT(pTN, TsecB);
            const double h = CheckFinite(hKnown - EnthalpyDrop(Qsec, Gsec));
            outlet = T_PH(pTN, h);
            inlet = TsecB;
        }
    }
}

}  // namespace orvanta
