// Speed of the design studies: a goal seek on the start case, and a study of
// many steps as the window runs it.
#include <benchmark/benchmark.h>

#include "case/case_file.h"
#include "case/solve.h"
#include "case/study.h"

namespace {

using namespace orvanta;

// The coolant inlet temperature that gives a 40 °C pinch at the evaporator.
void BM_Solve_start_case(benchmark::State& state) {
    const SgCase start = FinishCase(StartSettings());
    const SolveRequest request{CaseInput::TtnB, 500, 700, CaseResult::dtminIs, 40};
    for (auto _ : state) {
        SolveResult r = Solve(start, request);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Solve_start_case)->Unit(benchmark::kMicrosecond);

// 10,000 steps of the feedwater temperature, 200 to 260 °C.
void BM_Study_10000_steps(benchmark::State& state) {
    const SgCase base = FinishCase(StartSettings());
    std::vector<double> values;
    for (int i = 0; i < 10000; ++i) values.push_back(200 + 60.0 * i / 9999);
    for (auto _ : state) {
        std::vector<StudyRow> rows = RunStudy(base, *FindInputField("Tpw"), values);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_Study_10000_steps)->Unit(benchmark::kMillisecond);

}  // namespace
