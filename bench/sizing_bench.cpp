// Speed of the sizing of a whole case: the balance, its diagram and the
// surface of every section along it.
#include <benchmark/benchmark.h>

#include <initializer_list>

#include "case/case_sizing.h"
#include "case/testing/case_with.h"

namespace {

using namespace orvanta;

void BM_Sizing(benchmark::State& state, std::initializer_list<const char*> settings) {
    const SgCase sg = test::CaseWith(settings);
    const Geometry geometry = DefaultGeometry();
    for (auto _ : state) {
        CaseSizing s = SizeCase(sg, geometry);
        if (s.failure) state.SkipWithError(s.failure->message.c_str());
        benchmark::DoNotOptimize(s);
    }
}

// The window's start case: sodium, once-through, E + Ev + PS.
BENCHMARK_CAPTURE(BM_Sizing, start_case, {})->Unit(benchmark::kMicrosecond);
// Natural circulation at 18 MPa: region 3 on the water side.
BENCHMARK_CAPTURE(BM_Sizing, natural_circulation_18MPa,
                  {"EvaporatorKind=E", "pRT=18", "Tpw=240", "Tpar=540", "TtnB=600", "TtnE=370",
                   "Kz=20", "Apr=1"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
