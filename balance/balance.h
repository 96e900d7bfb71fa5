// Heat balance of the steam generator: the driver and its four steps.
//
//   loads    Q_PRT, Q_EC       water-side heat loads, kW
//   (coolants/coolants.h)      G_TN, the coolant flow
//   profile  TTN_PRT, TTN_EC   coolant flows and boundary temperatures
//   heads    T_NAP, NAPOR      end checks, mean heads, the evaporator pinch
#pragma once

#include <cstdint>

#include "balance/heads.h"
#include "balance/loads.h"
#include "balance/options.h"
#include "balance/profile.h"
#include "balance/results_written.h"
#include "coolants/coolants.h"

namespace orvanta {

// The driver's first three steps: the loads, the coolant flow and the profile,
// with the coolant temperature at every section boundary (TtnPPb … TtnEkE).
// Writes what its path computes, as CALC_SG does; an evaporator kind other
// than E or P writes nothing.
void BalanceProfile(CoolantCode coolant, char EvaporatorKind, char SuperheaterFlag,
                    char ReheaterFlag, std::int32_t SectionSet, std::int32_t ReheaterPlacement,
                    std::int32_t SuperheaterPlacement, std::int32_t Kz, double D, double Dpp,
                    double Apr, double pRT, double Tpw, double Tpar, double pTN, double TtnB,
                    double TtnE, double Ppp, double XppB, double TppB, double TppE, double& Gtn,
                    double& Gek, double& Gis, double& Gpe, double& Gpp, double& Qpg, double& Qek,
                    double& Qis, double& Qpe, double& Qpp, double& Tz, double& TtnPPb,
                    double& TtnPPe, double& TtnPeB, double& TtnPeE, double& TtnIsB, double& TtnIsE,
                    double& TtnEkB, double& TtnEkE);

// The calculation driver: options first, then the real inputs, then the
// results, which are the calculation case's own fields. Writes only the
// results its path computes (ResultsWritten); a failing step leaves what the
// steps before it wrote. Raises CalculationError for the natural-circulation
// evaporator with set 4 before writing anything.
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
