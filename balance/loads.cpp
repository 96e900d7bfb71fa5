/*
 * Computes the water-side heat loads of the sections from enthalpies supplied by the water
 * routines. Q_PRT serves the once-through evaporator and Q_EC the natural-circulation one, and
 * each load is a flow times an enthalpy rise taken through Load. The two reheater enthalpy helpers
 * are also called by BalanceSections to fill in the reheater's water ends.
 */
#include "balance/loads.h"

#include "balance/options.h"
#include "common/checked_math.h"
#include "common/errors.h"
#include "water/water.h"

namespace orvanta {
namespace {

constexpr char kBadReheaterInlet[] = " НЕВЕРНО ЗАДАНЫ xPPb или tPPb";
constexpr char kBadReheaterOutlet[] = " НЕВЕРНО ЗАДАНА tPPe";

// Flow times enthalpy rise; the only way a load can leave the finite range.
double Load(double flow, double hOut, double hIn) {
    return CheckFinite(flow * (hOut - hIn));
}

}  // namespace

double ReheaterInletEnthalpy(double XppB, double Ppp, double TppB) {
    // For wet steam the value is interpolated by dryness. For example, hWater 700, hSteam 2700 and
    // XppB 0.9 give 700 + 0.9 × 2000 = 2500.
    if (XppB < 1.0) {
        const double hWater = HSW_P(Ppp);
        return CheckFinite(hWater + XppB * (HSP_P(Ppp) - hWater));
    }
    if (XppB == 1.0) return HSP_P(Ppp);
    const double ts = TS_P(Ppp);
    if (TppB > ts) return H_PT(Ppp, TppB);
    // A TppB below saturation falls through to the stop.
    if (TppB == ts) return HSP_P(Ppp);  // H_PT refuses the saturation line itself
    throw CalculationError(StopCode::ReheaterInlet, kBadReheaterInlet);
}

double ReheaterOutletEnthalpy(double Ppp, double TppE) {
    const double ts = TS_P(Ppp);
    if (TppE == ts) return HSP_P(Ppp);
    // At exactly saturation the outlet is dry saturated steam, looked up with HSP_P.
    if (TppE < ts) throw CalculationError(StopCode::ReheaterOutlet, kBadReheaterOutlet);
    return H_PT(Ppp, TppE);
}

void Q_PRT(char ReheaterFlag, char SuperheaterFlag, double D, double pRT, double Tpw, double Tpar,
           double Dpp, double XppB, double Ppp, double TppB, double TppE, double& Qpg, double& Qek,
           double& Qis, double& Qpe, double& Qpp) {
    // The enthalpies in this order fix which water stop the user sees first.
    const double hpw = H_PT(pRT, Tpw);
    const double hWater = HSW_P(pRT);
    const double hSteam = HSP_P(pRT);
    const bool superheater = SuperheaterFlag == kSectionPresent;
    // Tpar is looked up only when there is a superheater; the 0 is never read otherwise.
    const double hpar = superheater ? H_PT(pRT, Tpar) : 0.0;

    if (ReheaterFlag == kSectionAbsent) {
        Qpp = 0.0;
    } else if (ReheaterFlag == kSectionPresent) {
        // The inlet is settled first, so a bad inlet is reported before a bad outlet.
        const double hB = ReheaterInletEnthalpy(XppB, Ppp, TppB);  // settled before the outlet
        const double hE = ReheaterOutletEnthalpy(Ppp, TppE);
        Qpp = Load(Dpp, hE, hB);
    }

    Qek = Load(D, hWater, hpw);  // no blowdown through a once-through evaporator
    Qis = Load(D, hSteam, hWater);
    if (superheater) {
        Qpe = Load(D, hpar, hSteam);
    } else if (SuperheaterFlag == kSectionAbsent) {
        Qpe = 0.0;
    }
    // With a flag letter other than Y or N, Qpe or Qpp keeps the caller's value and still enters
    // the sum.
    Qpg = CheckFinite(Qek + Qis + Qpe + Qpp);
}

void Q_EC(char SuperheaterFlag, std::int32_t Kz, double D, double pRT, double Tpw, double Tpar,
          double Apr, double& Qpg, double& Qek, double& Qis, double& Qpe, double& Tz) {
    const double hpw = H_PT(pRT, Tpw);
    const double hWater = HSW_P(pRT);
    // Kz parts of the mix: with Kz = 4, hMix = (3·hWater + hpw) / 4, and with Kz = 1 it is plain
    // feedwater.
    const double ratio = static_cast<double>(Kz);
    const double hMix = Div(CheckFinite((ratio - 1.0) * hWater + hpw), ratio);
    Tz = T_PH(pRT, hMix);
    const double hSteam = HSP_P(pRT);

    // The economizer also heats the blowdown to saturation; only D evaporates.
    const double blowdown = CheckFinite(Apr / 100.0 * D);
    Qek = Load(CheckFinite(D + blowdown), hWater, hpw);
    Qis = Load(D, hSteam, hWater);
    if (SuperheaterFlag == kSectionPresent) {
        Qpe = Load(D, H_PT(pRT, Tpar), hSteam);
    } else if (SuperheaterFlag == kSectionAbsent) {
        Qpe = 0.0;
    }
    Qpg = CheckFinite(Qek + Qis + Qpe);
}

}  // namespace orvanta
