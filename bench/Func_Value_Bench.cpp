// Cost of one f(x, y) evaluation, the inner loop of every integration run:
// substitution, preparation and reading of the whole text on each call.
// x and y change on every call, as they do along a run, so that each call
// formats and reads fresh number texts.

#include <benchmark/benchmark.h>

#include <string>

#include "methods/Mathematics.h"

namespace {

void BM_Func_Value(benchmark::State& state, const char* formula_text) {
    const std::string formula = formula_text;
    double x = 0.1;
    double y = 1.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Func_Value(formula, x, y));
        // Points of a run: x advances by a step, y drifts and has all its digits.
        x += 0.001;
        y = y * 0.999 + 0.000123;
        if (x > 10) x = 0.1;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BM_Func_Value, linear, "2 * x - 3 * y");
BENCHMARK_CAPTURE(BM_Func_Value, sine_power, "sin(x)*y + x^2");
BENCHMARK_CAPTURE(BM_Func_Value, mixed, "exp(-x)*cos(3*x) + y/(1+x*x) - sqrt(abs(y))");

}  // namespace
