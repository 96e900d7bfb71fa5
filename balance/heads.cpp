/*
 * Checks the temperature heads and computes them for each section. T_NAP checks a section's end
 * temperatures for its flow arrangement and takes the logarithmic mean of the two end heads
 * through LogMean. NAPOR calls T_NAP on the sections the set has, in the order economizer,
 * evaporator, superheater, reheater, so the first bad section is the one reported.
 */
#include "balance/heads.h"

#include <utility>

#include "balance/options.h"
#include "common/checked_math.h"
#include "common/errors.h"
#include "water/water.h"

namespace orvanta {
namespace {

constexpr char kBadSectionTemperatures[] =
    " Процедура T_NAP для расчета среднего темп.напора.\n"
    " Некорректное задание температур теплоносителей.  ";
constexpr char kBadReheaterTemperatures[] = "Останов в пр.NAPOR. Неверно xPPb,pPP,tPPb,tPPe";

// Orders the heads so the ratio is at least 1. For example, heads of 30 and 10 give 20 / ln 3,
// about 18.2.
double LogMean(double head1, double head2) {
    double large = head1, small = head2;
    if (small > large) std::swap(large, small);
    if (large == small) return large;  // the limit of the mean, not 0/0
    return Div(large - small, Log(Div(large, small)));
}

}  // namespace

void T_NAP(char Flow, double T1in, double t2in, double T1out, double t2out, double& dt) {
    if (Flow == kCounterFlow) {
        // Counter flow pairs the coolant inlet with the water outlet and the coolant outlet with
        // the water inlet, and both pairs must be positive.
        if (!(T1in > t2out && T1out > t2in))
            throw CalculationError(StopCode::SectionTemperatures, kBadSectionTemperatures);
        dt = LogMean(CheckFinite(T1in - t2out), CheckFinite(T1out - t2in));
    } else if (Flow == kParallelFlow) {
        // Parallel flow pairs the two inlets and the two outlets.
        if (!(T1out > t2out))
            throw CalculationError(StopCode::SectionTemperatures, kBadSectionTemperatures);
        dt = LogMean(CheckFinite(T1in - t2in), CheckFinite(T1out - t2out));
    }
}

void NAPOR(char EvaporatorKind, char FlowEk, char FlowIs, char FlowPe, char FlowPp,
           std::int32_t SectionSet, double pRT, double Tpw, double Tpar, double XppB, double Ppp,
           double TppB, double TppE, double Tz, double TtnPPb, double TtnPPe, double TtnPeB,
           double TtnPeE, double TtnIsB, double TtnIsE, double TtnEkB, double TtnEkE, double& dtEk,
           double& dtIs, double& dtPe, double& dtPp, double& dtminIs) {
    // The evaporator's water side sits at this saturation temperature at both ends.
    const double Ts = TS_P(pRT);
    // With natural circulation the economizer takes the circulation water.
    const double waterIn = EvaporatorKind == kNaturalCirculation ? Tz : Tpw;
    T_NAP(FlowEk, TtnEkB, waterIn, TtnEkE, Ts, dtEk);
    T_NAP(FlowIs, TtnIsB, Ts, TtnIsE, Ts, dtIs);

    // Sets 2 and 4 both carry a superheater.
    if (SectionSet == kSetWithSuperheater || SectionSet == kSetWithReheater) {
        T_NAP(FlowPe, TtnPeB, Ts, TtnPeE, Tpar, dtPe);
    }
    if (SectionSet == kSetWithReheater) {
        const double tsReheat = TS_P(Ppp);
        if (TppB < tsReheat || TppE < tsReheat)
            throw CalculationError(StopCode::ReheaterTemperatures, kBadReheaterTemperatures);
        // A superheated inlet (XppB > 1) enters at TppB; a wet or dry saturated one enters at the
        // saturation temperature at Ppp.
        const double steamIn = XppB > 1.0 ? TppB : tsReheat;
        T_NAP(FlowPp, TtnPPb, steamIn, TtnPPe, TppE, dtPp);
    }

    // Taken at the evaporator's coolant outlet alone.
    dtminIs = CheckFinite(TtnIsE - Ts);
}

}  // namespace orvanta
