// Speed of one whole heat balance, CALC_SG, on three characteristic cases.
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
    double Gtn = 0, Gek = 0, Gis = 0, Gpe = 0, Gpp = 0, Qpg = 0, Qek = 0, Qis = 0, Qpe = 0, Qpp = 0,
           TtnIsE = 0, TtnPeE = 0, TtnPPe = 0, dtEk = 0, dtIs = 0, dtPe = 0, dtPp = 0, dtminIs = 0,
           Tz = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.pRT);
        CALC_SG(c.coolant, c.kind, c.superheater, c.reheater, 'P', 'P', 'P', 'P', c.set, 11, 1,
                c.Kz, c.D, 80, c.Apr, c.pRT, c.Tpw, c.Tpar, c.pTN, c.TtnB, c.TtnE, 0.4, 2, 260, 490,
                Gtn, Gek, Gis, Gpe, Gpp, Qpg, Qek, Qis, Qpe, Qpp, TtnIsE, TtnPeE, TtnPPe, dtEk,
                dtIs, dtPe, dtPp, dtminIs, Tz);
        benchmark::DoNotOptimize(dtminIs);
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
