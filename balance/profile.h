// Coolant temperature profile: the coolant flow divided between the sections
// (kg/s) and the coolant temperature at every section boundary (°C), each
// section stepped with T_TN. Only the flows and temperatures the options
// concern are written. Stops of T_TN and of the coolant correlations pass
// through; a parallel split over a zero load sum raises ArithmeticFault. The
// coolant's heat capacity is that of the property set.
#pragma once

#include <cstdint>

#include "coolants/coolants.h"

namespace orvanta {

// Once-through evaporator. ReheaterFlag "N": set 1 (Ev -> E) or 2
// (PS -> Ev -> E), worked downstream from TtnB. ReheaterFlag "Y" with set 4:
// the reheater placement 11 to 16 (balance/options.h); a parallel branch gets
// the share of Gtn its load has in the group.
void TTN_PRT(char ReheaterFlag, CoolantCode coolant, std::int32_t SectionSet,
             std::int32_t ReheaterPlacement, double Qek, double Qis, double Qpe, double Qpp,
             double Gtn, double pTN, double TtnB, double TtnE, double& Gek, double& Gis,
             double& Gpe, double& Gpp, double& TtnPPb, double& TtnPPe, double& TtnPeB,
             double& TtnPeE, double& TtnIsB, double& TtnIsE, double& TtnEkB, double& TtnEkE,
             PropertySet set = PropertySet::Specified);

// Natural-circulation evaporator, no reheater. Set 1 as TTN_PRT; set 2 with
// the superheater in series ahead of the evaporator (SuperheaterPlacement 1)
// or in parallel with the evaporator and economizer (11).
void TTN_EC(CoolantCode coolant, std::int32_t SectionSet, std::int32_t SuperheaterPlacement,
            double Qek, double Qis, double Qpe, double Gtn, double pTN, double TtnB, double TtnE,
            double& Gek, double& Gis, double& Gpe, double& TtnPeB, double& TtnPeE, double& TtnIsB,
            double& TtnIsE, double& TtnEkB, double& TtnEkE,
            PropertySet set = PropertySet::Specified);

}  // namespace orvanta
