// Cost of one f(x, y) evaluation, the inner loop of every integration run:
// substitution, preparation and reading of the whole text on each call.
// x and y change on every call, as they do along a run, so that each call
// formats and reads fresh number texts.

#include <benchmark/benchmark.h>

#include <string>

#include "Bench_Formulas.h"
#include "formula/Func_Value.h"

namespace {

void BM_Formula_Ours(benchmark::State& state, int formula) {
    const std::string text = bench::Formulas[formula].Text;
    bench::Point_Walk point;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Func_Value(text, point.X, point.Y));
        point.Next();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BM_Formula_Ours, F1, 0);
BENCHMARK_CAPTURE(BM_Formula_Ours, F2, 1);
BENCHMARK_CAPTURE(BM_Formula_Ours, F3, 2);

}  // namespace
