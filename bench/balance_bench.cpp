// Speed of one whole heat balance, the driver on values, on three characteristic cases.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "balance/balance.h"

namespace {

using namespace orvanta;

struct Case {
    char coolant, kind, superheater, reheater;
    std::int32_t set, Kz;
    double D, Apr, pRT, Tpw, Tpar, pTN, TtnB, TtnE;
};

void BM_CALC_SG(benchmark::State& state, Case c) {
    BalanceCase in;
    in.coolant = c.coolant;
    in.EvaporatorKind = c.kind;
    in.SuperheaterFlag = c.superheater;
    in.ReheaterFlag = c.reheater;
    in.FlowEk = in.FlowIs = in.FlowPe = in.FlowPp = kCounterFlow;
    in.SectionSet = c.set;
    in.ReheaterPlacement = kReheaterBesideSuperheater;
    in.SuperheaterPlacement = kSuperheaterSeries;
    in.Kz = c.Kz;
    in.D = c.D;
    in.Dpp = 80;
    in.Apr = c.Apr;
    in.pRT = c.pRT;
    in.Tpw = c.Tpw;
    in.Tpar = c.Tpar;
    in.pTN = c.pTN;
    in.TtnB = c.TtnB;
    in.TtnE = c.TtnE;
    in.Ppp = 0.4;
    in.XppB = 2;
    in.TppB = 260;
    in.TppE = 490;
    BalanceResults out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in.pRT);
        RunBalance(in, out);
        benchmark::DoNotOptimize(out.dtminIs);
    }
}

// The window's start case: sodium, once-through, E + Ev + PS at 14 MPa.
BENCHMARK_CAPTURE(BM_CALC_SG, initial_sodium_once_through,
                  Case{'N', 'P', 'Y', 'N', 2, 6, 100, 0.2, 14, 210, 490, 15, 525, 320});
// Water at 15.7 MPa, 320 -> 290 °C, natural circulation of saturated steam at 6.3 MPa.
BENCHMARK_CAPTURE(BM_CALC_SG, water_natural_circulation_6_3MPa,
                  Case{'W', 'E', 'N', 'N', 1, 6, 400, 1, 6.3, 220, 300, 15.7, 320, 290});
// Steam at 18 MPa: region-3 saturation, circulation water found by T_PH3.
BENCHMARK_CAPTURE(BM_CALC_SG, steam_18MPa_region3,
                  Case{'N', 'E', 'Y', 'N', 2, 20, 100, 1, 18, 240, 540, 15, 600, 370});

}  // namespace
