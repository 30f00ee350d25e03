// Cost of one f(x, y) evaluation, the inner loop of every integration run:
// Func_Value with its compiled form of the formula, and the text road beside
// it (substitution, preparation and reading of the whole text on each call).
// x and y change on every call, as they do along a run, so that each call
// takes fresh values (and the text road formats and reads fresh number texts).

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

// The text road: the same calls substituting and reading the whole text each
// time, as Func_Value did before it kept the formula compiled.
void BM_Formula_Text(benchmark::State& state, int formula) {
    const std::string text = bench::Formulas[formula].Text;
    bench::Point_Walk point;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Func_Value_By_Text(text, point.X, point.Y));
        point.Next();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BM_Formula_Ours, F1, 0);
BENCHMARK_CAPTURE(BM_Formula_Ours, F2, 1);
BENCHMARK_CAPTURE(BM_Formula_Ours, F3, 2);
BENCHMARK_CAPTURE(BM_Formula_Text, F1, 0);
BENCHMARK_CAPTURE(BM_Formula_Text, F2, 1);
BENCHMARK_CAPTURE(BM_Formula_Text, F3, 2);

}  // namespace
