// Speed of a whole calculation with its temperature–heat diagram: the balance,
// the sections, every section traced and searched, the warnings.
#include <benchmark/benchmark.h>

#include <initializer_list>

#include "case/case_outcome.h"
#include "case/testing/case_with.h"

namespace {

using namespace orvanta;

void BM_Diagram(benchmark::State& state, std::initializer_list<const char*> settings) {
    const SgCase sg = test::ReadCaseWith(settings);
    for (auto _ : state) {
        CaseOutcome o = Evaluate(sg, kDefaultDiagramPoints);
        benchmark::DoNotOptimize(o);
    }
}

// The window's start case, 101 points a section.
BENCHMARK_CAPTURE(BM_Diagram, start_case, {});
// Natural circulation at 18 MPa: region 3 on the water side.
BENCHMARK_CAPTURE(BM_Diagram, natural_circulation_18MPa,
                  {"EvaporatorKind=E", "pRT=18", "Tpw=240", "Tpar=540", "TtnB=600", "TtnE=370",
                   "Kz=20", "Apr=1"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
