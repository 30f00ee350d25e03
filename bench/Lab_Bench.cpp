// The teaching lab on the default problem of the main window: the
// convergence-order study as the study window starts it (Runge-Kutta order 2,
// the dialog's step, 6 halvings), the direction field over the run's range,
// and an integral curve through a picked point.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "Bench_Formulas.h"
#include "problem/Parameters.h"
#include "runs/Convergence_Study.h"
#include "runs/Integral_Curve.h"
#include "runs/Plot_Sampling.h"
#include "runs/Run_Points_Keeper.h"
#include "runs/Runs.h"

namespace {

void Set_Default_Problem() {
    TProblem_Settings& s = Problem_Settings;
    s.Func = bench::Default_Func;
    s.X0 = bench::Default_X0;
    s.Y0 = bench::Default_Y0;
    s.Xn = bench::Default_Xn;
    s.Precision = bench::Default_Precision;
    s.Digits = 8;
    s.Yn = bench::Default_Yn;
}

void BM_Study_Default(benchmark::State& state) {
    Set_Default_Problem();
    const Study_Request request{Table_Kind::RK, 2, Default_Study_Step(Table_Kind::RK, 2),
                                Default_Halvings};
    std::size_t rows = 0;
    double last_order = 0;
    for (auto _ : state) {
        const Study_Result result = Run_Convergence_Study(request);
        rows = result.Rows.size();
        last_order = result.Rows.back().Order.value_or(0);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["p"] = last_order;
}
BENCHMARK(BM_Study_Default)->Unit(benchmark::kMillisecond);

// 25 x 20 evaluations of f: what a redraw of the field costs in the core.
void BM_Direction_Field(benchmark::State& state) {
    std::size_t segments = 0;
    for (auto _ : state) {
        const Direction_Field field =
            Sample_Direction_Field(bench::Default_Func, bench::Default_X0, bench::Default_Xn, 0, 1.2);
        segments = field.Segments.size();
    }
    state.counters["segments"] = static_cast<double>(segments);
}
BENCHMARK(BM_Direction_Field)->Unit(benchmark::kMicrosecond);

// Through (1, 0.5) over the run's range, both directions, at eps = 1e-6.
void BM_Integral_Curve(benchmark::State& state) {
    Curve_Request request;
    request.Func = bench::Default_Func;
    request.X_Star = 1;
    request.Y_Star = 0.5;
    request.X_Low = bench::Default_X0;
    request.X_High = bench::Default_Xn;
    request.Precision = bench::Default_Precision;
    std::size_t points = 0;
    for (auto _ : state) points = Trace_Integral_Curve(request).Points.size();
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_Integral_Curve)->Unit(benchmark::kMillisecond);

}  // namespace

// The comparison at eps = 1e-8, plain and keeping the points of its fourteen
// runs for its chart (the keeper made anew, as each showing makes it): what
// keeping costs the runs.
namespace {

void Comparison(benchmark::State& state, bool keeping) {
    Set_Default_Problem();
    Problem_Settings.Precision = 1e-8;
    long long kept = 0;
    double run_ms = 0;  // what the time cells add up to, per showing
    for (auto _ : state) {
        Result_Table table_2, table_3;
        Benchmark_Results results{};
        if (keeping) {
            Run_Points_Keeper keeper(bench::Default_X0, bench::Default_Xn);
            Run_Benchmark(table_2, table_3, nullptr, &results, &keeper);
            kept = 0;
            for (int i = 0; i < Run_Points_Keeper::Run_Count; ++i)
                kept += static_cast<long long>(keeper.Run(i).Points.size());
        } else {
            Run_Benchmark(table_2, table_3, nullptr, &results);
        }
        benchmark::DoNotOptimize(results[13].Error);
        for (const Benchmark_Run& run : results) run_ms += static_cast<double>(run.Microseconds) / 1000.0;
    }
    state.counters["runs_ms"] = run_ms / static_cast<double>(state.iterations());
    if (keeping) state.counters["kept_points"] = static_cast<double>(kept);
}

void BM_Comparison_Plain(benchmark::State& state) { Comparison(state, false); }
BENCHMARK(BM_Comparison_Plain)->Unit(benchmark::kMillisecond);

void BM_Comparison_Keeping_Points(benchmark::State& state) { Comparison(state, true); }
BENCHMARK(BM_Comparison_Keeping_Points)->Unit(benchmark::kMillisecond);

}  // namespace
