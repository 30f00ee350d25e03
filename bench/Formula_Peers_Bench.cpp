// The same per-call evaluations as Func_Value_Bench.cpp, done by the peers:
//  - muparser reading the substituted text anew on every call (SetExpr + Eval),
//    the same design as ours; the text is made by our own substitution, with
//    the same number texts, so only the reading differs;
//  - muparser compiled once with x and y bound to variables (Eval per call);
//  - the formula as a long double lambda.

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <string>

#include "Bench_Formulas.h"
#include "formula/Formula.h"
#include "formula/Func_Value.h"

namespace {

void BM_Formula_Muparser_Parse(benchmark::State& state, int formula) {
    const std::string text = bench::Formulas[formula].Text;
    // One parser object for the whole run: a fresh one per call would also pay
    // for defining all of its functions and operators.
    mu::Parser parser;
    std::string with_x;
    std::string with_xy;
    bench::Point_Walk point;
    for (auto _ : state) {
        Replace_Var(text, 'x', with_x, point.X);
        Replace_Var(with_x, 'y', with_xy, point.Y);
        parser.SetExpr(with_xy);
        benchmark::DoNotOptimize(parser.Eval());
        point.Next();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Formula_Muparser_Compiled(benchmark::State& state, int formula) {
    mu::Parser parser;
    double x = 0;
    double y = 0;
    parser.DefineVar("x", &x);
    parser.DefineVar("y", &y);
    parser.SetExpr(bench::Formulas[formula].Text);
    bench::Point_Walk point;
    for (auto _ : state) {
        x = point.X;
        y = point.Y;
        benchmark::DoNotOptimize(parser.Eval());
        point.Next();
    }
    state.SetItemsProcessed(state.iterations());
}

// The formula is a template argument so that the lambda is inlined into the loop.
template <int Formula>
void Native_Loop(benchmark::State& state) {
    constexpr auto f = bench::Formulas[Formula].Native;
    bench::Point_Walk point;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(point.X, point.Y));
        point.Next();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Formula_Native(benchmark::State& state, int formula) {
    static_assert(bench::Formula_Count == 3);
    switch (formula) {
        case 0: return Native_Loop<0>(state);
        case 1: return Native_Loop<1>(state);
        default: return Native_Loop<2>(state);
    }
}

BENCHMARK_CAPTURE(BM_Formula_Muparser_Parse, F1, 0);
BENCHMARK_CAPTURE(BM_Formula_Muparser_Parse, F2, 1);
BENCHMARK_CAPTURE(BM_Formula_Muparser_Parse, F3, 2);
BENCHMARK_CAPTURE(BM_Formula_Muparser_Compiled, F1, 0);
BENCHMARK_CAPTURE(BM_Formula_Muparser_Compiled, F2, 1);
BENCHMARK_CAPTURE(BM_Formula_Muparser_Compiled, F3, 2);
BENCHMARK_CAPTURE(BM_Formula_Native, F1, 0);
BENCHMARK_CAPTURE(BM_Formula_Native, F2, 1);
BENCHMARK_CAPTURE(BM_Formula_Native, F3, 2);

}  // namespace
