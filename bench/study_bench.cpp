// Speed of the design studies: a goal seek on the start case, a study of many
// steps as the window runs it, and a study that sizes every step.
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

// 100,000 sized steps of the feedwater temperature, 200 to 260 °C, once,
// through the window's path: on 2 threads (the argument), or on every
// hardware thread (0).
void BM_Sizing_study_100000_steps(benchmark::State& state) {
    const StudyBase base(FinishCase(StartSettings()), std::nullopt, true);
    std::vector<double> values;
    for (int i = 0; i < 100000; ++i) values.push_back(200 + 60.0 * i / 99999);
    const auto threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        std::vector<StudyRow> rows = RunStudy(base, *FindInputField("Tpw"), values, {},
                                              threads == 0 ? StudyThreads() : threads);
        if (rows.size() != values.size() || !rows.back().sizing)
            state.SkipWithError("a step did not size");
        benchmark::DoNotOptimize(rows);
    }
    state.counters["threads"] = threads == 0 ? StudyThreads() : threads;
}
BENCHMARK(BM_Sizing_study_100000_steps)
    ->Arg(2)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
