// The formulas written the plain way, term by term through POW_XN and with
// every residual evaluated afresh, as the yardstick for the fast routines.
#pragma once

namespace orvanta::reference {

double HW_PT(double p, double t);
double HP_PT(double p, double t);
double VW1_PT(double p, double t);
double VP_PT(double p, double t);
double FKR_VT(double v, double t, double p);
void VKR12_PT(double p, double t, double& vLiquid, double& vVapour);
double HKR_PT(double p, double t, int side);
double TW_PH(double p, double h);

}  // namespace orvanta::reference
