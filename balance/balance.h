// Heat balance of the steam generator: the driver and its four steps.
//
//   loads    Q_PRT, Q_EC       water-side heat loads, kW
//   (coolants/coolants.h)      G_TN, the coolant flow
//   profile  TTN_PRT, TTN_EC   coolant flows and boundary temperatures
//   heads    T_NAP, NAPOR      end checks, mean heads, the evaporator pinch
//   sections                   every section as a value, from one run
#pragma once

#include <cstdint>

#include "balance/heads.h"
#include "balance/loads.h"
#include "balance/options.h"
#include "balance/profile.h"
#include "balance/results_written.h"
#include "balance/section.h"
#include "coolants/coolants.h"

namespace orvanta {

// What the driver takes: the options, then the real inputs.
struct BalanceCase {
    CoolantCode coolant = 0;
    char EvaporatorKind = 0, SuperheaterFlag = 0, ReheaterFlag = 0;
    char FlowEk = 0, FlowIs = 0, FlowPe = 0, FlowPp = 0;
    std::int32_t SectionSet = 0, ReheaterPlacement = 0, SuperheaterPlacement = 0, Kz = 0;
    double D = 0, Dpp = 0, Apr = 0, pRT = 0, Tpw = 0, Tpar = 0, pTN = 0, TtnB = 0, TtnE = 0;
    double Ppp = 0, XppB = 0, TppB = 0, TppE = 0;
    PropertySet set = PropertySet::Specified;  // whose heat capacity the coolant has
};

// What it writes, the coolant temperature at every section boundary included,
// and how far it got. A field its path does not write keeps what it held.
struct BalanceResults {
    double Gtn = 0, Gek = 0, Gis = 0, Gpe = 0, Gpp = 0;
    double Qpg = 0, Qek = 0, Qis = 0, Qpe = 0, Qpp = 0;
    double Tz = 0;
    double TtnPPb = 0, TtnPPe = 0, TtnPeB = 0, TtnPeE = 0;
    double TtnIsB = 0, TtnIsE = 0, TtnEkB = 0, TtnEkE = 0;
    double dtEk = 0, dtIs = 0, dtPe = 0, dtPp = 0, dtminIs = 0;
    bool profiled = false;  // the loads, the coolant flow and the profile went through
    bool headed = false;    // and the heads
};

// The driver on values: the loads, the coolant flow and the profile, then the
// heads. Writes what its path computes as it goes; a failing step leaves what
// the steps before it wrote. An evaporator kind other than E or P writes
// nothing; the natural-circulation evaporator with set 4 raises
// CalculationError before writing anything.
void RunBalance(const BalanceCase& c, BalanceResults& r);

// Called at the start of every run of the balance, for a test that counts the
// runs; none unless a test sets one.
using BalanceRunHook = void (*)();
void SetBalanceRunHook(BalanceRunHook hook);

// The sections the set has, from a run whose profile went through. The water
// ends' enthalpies are looked up only in a section with a load; the water
// routines' stops pass through.
Sections BalanceSections(const BalanceCase& c, const BalanceResults& r);

// The calculation driver: options first, then the real inputs, then the
// results, which are the calculation case's own fields. RunBalance with its
// writes passed on as they happen (ResultsWritten says which).
void CALC_SG(CoolantCode coolant, char EvaporatorKind, char SuperheaterFlag, char ReheaterFlag,
             char FlowEk, char FlowIs, char FlowPe, char FlowPp, std::int32_t SectionSet,
             std::int32_t ReheaterPlacement, std::int32_t SuperheaterPlacement, std::int32_t Kz,
             double D, double Dpp, double Apr, double pRT, double Tpw, double Tpar, double pTN,
             double TtnB, double TtnE, double Ppp, double XppB, double TppB, double TppE,
             double& Gtn, double& Gek, double& Gis, double& Gpe, double& Gpp, double& Qpg,
             double& Qek, double& Qis, double& Qpe, double& Qpp, double& TtnIsE, double& TtnPeE,
             double& TtnPPe, double& dtEk, double& dtIs, double& dtPe, double& dtPp,
             double& dtminIs, double& Tz);

}  // namespace orvanta
