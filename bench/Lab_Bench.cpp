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
    const Study_Request request{Method_Kind::RK, 2, Default_Study_Step(Method_Kind::RK, 2),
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
