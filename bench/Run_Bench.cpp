// Whole runs on the default problem of the main window: the 2,000,000-step
// Runge-Kutta run with its table (time and peak heap per row), the comparison
// of all methods, and the reference value; and, for the long run, the same
// 2,000,000 Heun steps taken by Boost.Odeint with f compiled by muparser and
// with f as a long double lambda.

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <boost/numeric/odeint.hpp>
#include <cmath>
#include <cstddef>

#include "Bench_Formulas.h"
#include "Heap_Count.h"
#include "formula/Func_Value.h"
#include "methods/Mathematics.h"
#include "problem/Parameters.h"
#include "problem/Reference_Value.h"
#include "runs/Result_Table.h"
#include "runs/Runs.h"

namespace {

namespace odeint = boost::numeric::odeint;

// eps = 1e-12 and the order-2 step it calls for.
constexpr double Long_Run_Precision = 1e-12;
constexpr int Long_Run_Digits = 14;  // the digits of the text 0,000000000001
constexpr double Long_Run_Step = 1e-6;
constexpr long Long_Run_Steps = 2'000'000;

void Set_Default_Problem(double precision, int digits) {
    TProblem_Settings& s = Problem_Settings;
    s.Func = bench::Default_Func;
    s.X0 = bench::Default_X0;
    s.Y0 = bench::Default_Y0;
    s.Xn = bench::Default_Xn;
    s.Precision = precision;
    s.Digits = static_cast<std::uint8_t>(digits);
    s.Yn = bench::Default_Yn;
    s.Order = 2;
    s.Const_Step = true;
    s.Step = Long_Run_Step;
}

void BM_Run_RK2_Long(benchmark::State& state) {
    Set_Default_Problem(Long_Run_Precision, Long_Run_Digits);
    std::size_t peak_bytes = 0;
    std::size_t storage_bytes = 0;
    int data_rows = 0;
    long double y_end = 0;
    for (auto _ : state) {
        Problem_Settings.Step = Long_Run_Step;
        const std::size_t before = heap_count::Current();
        heap_count::Reset_Peak();
        Result_Table table;
        Run_RK(table);
        peak_bytes = heap_count::Peak() - before;
        storage_bytes = table.Storage_Bytes();
        data_rows = table.Row_Count() - 2;  // less the header row and the summary row
        y_end = table.Number(2, data_rows).value_or(0);
    }
    state.counters["rows"] = data_rows;
    state.counters["peak_bytes_per_row"] = static_cast<double>(peak_bytes) / data_rows;
    state.counters["storage_bytes_per_row"] = static_cast<double>(storage_bytes) / data_rows;
    state.counters["error"] = static_cast<double>(std::fabs(y_end - bench::Default_Yn));
}
BENCHMARK(BM_Run_RK2_Long)->Unit(benchmark::kMillisecond);

// The same 2,000,000 steps with no table: what of the run above is the steps
// themselves (and so Func_Value), and what is the table.
void BM_RK2_Steps_Only(benchmark::State& state) {
    Set_Default_Problem(Long_Run_Precision, Long_Run_Digits);
    long steps = 0;
    for (auto _ : state) {
        TProblem_Settings& s = Problem_Settings;
        s.Step = Long_Run_Step;
        Extended x = s.X0;
        Extended y = s.Y0;
        Extended k1, k2;
        steps = 0;
        bool go_on = true;
        while (go_on) {
            go_on = RK2_Step(s.Func, k1, k2, x, y, s.Step, s.Xn);
            ++steps;
        }
        benchmark::DoNotOptimize(y);
    }
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_RK2_Steps_Only)->Unit(benchmark::kMillisecond);

void BM_Run_Benchmark_Default(benchmark::State& state) {
    for (auto _ : state) {
        Set_Default_Problem(bench::Default_Precision, 8);
        Result_Table table_2;
        Result_Table table_3;
        Run_Benchmark(table_2, table_3);
    }
}
BENCHMARK(BM_Run_Benchmark_Default)->Unit(benchmark::kMillisecond);

void BM_Reference_Yn(benchmark::State& state) {
    Set_Default_Problem(bench::Default_Precision, 8);
    long double reference = 0;
    for (auto _ : state) {
        reference =
            Reference_Yn(Problem_Settings.Func, Problem_Settings.X0, Problem_Settings.Xn, 1e-10)
                .Value();
    }
    state.counters["error"] =
        static_cast<double>(std::fabs(reference + bench::Default_Y0 - bench::Default_Yn));
}
BENCHMARK(BM_Reference_Yn)->Unit(benchmark::kMillisecond);

// The same runs by the text road (every f substituted and read anew), as they
// ran before Func_Value kept the formula compiled: the gain, in the same run.
struct Text_Road {
    Text_Road() { Set_Func_Value_By_Text_Only(true); }
    ~Text_Road() { Set_Func_Value_By_Text_Only(false); }
    Text_Road(const Text_Road&) = delete;
    Text_Road& operator=(const Text_Road&) = delete;
};
void BM_Run_RK2_Long_Text(benchmark::State& state) {
    const Text_Road road;
    BM_Run_RK2_Long(state);
}
void BM_RK2_Steps_Only_Text(benchmark::State& state) {
    const Text_Road road;
    BM_RK2_Steps_Only(state);
}
void BM_Run_Benchmark_Default_Text(benchmark::State& state) {
    const Text_Road road;
    BM_Run_Benchmark_Default(state);
}
void BM_Reference_Yn_Text(benchmark::State& state) {
    const Text_Road road;
    BM_Reference_Yn(state);
}
BENCHMARK(BM_Run_RK2_Long_Text)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RK2_Steps_Only_Text)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run_Benchmark_Default_Text)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reference_Yn_Text)->Unit(benchmark::kMillisecond);

// Odeint has no named order-2 Runge-Kutta stepper; its generic explicit stepper
// with Heun's tableau takes the very step of RK2_Step: k1 = f(x, y),
// k2 = f(x + h, y + h k1), y + h (k1 + k2) / 2.
using State = std::array<long double, 1>;
using Heun_Stepper = odeint::explicit_generic_rk<2, 2, State, long double, State, long double>;

Heun_Stepper Make_Heun() {
    const boost::array<long double, 1> a1 = {{1.0L}};
    const Heun_Stepper::coef_a_type a(a1);
    const Heun_Stepper::coef_b_type b = {{0.5L, 0.5L}};
    const Heun_Stepper::coef_c_type c = {{0.0L, 1.0L}};
    return Heun_Stepper(a, b, c);
}

template <class System>
void Odeint_Long_Run(benchmark::State& state, System system) {
    Heun_Stepper stepper = Make_Heun();
    State y{};
    for (auto _ : state) {
        y[0] = bench::Default_Y0;
        odeint::integrate_n_steps(stepper, system, y, static_cast<long double>(bench::Default_X0),
                                  static_cast<long double>(Long_Run_Step), Long_Run_Steps);
        benchmark::DoNotOptimize(y);
    }
    state.counters["error"] = static_cast<double>(std::fabs(y[0] - bench::Default_Yn));
}

void BM_Odeint_Heun_Muparser(benchmark::State& state) {
    mu::Parser parser;
    double x = 0;
    double y = 0;
    parser.DefineVar("x", &x);
    parser.DefineVar("y", &y);
    parser.SetExpr(bench::Default_Func);
    // Like Func_Value, f takes x and y rounded to double.
    Odeint_Long_Run(state, [&](const State& s, State& dyds, long double t) {
        x = static_cast<double>(t);
        y = static_cast<double>(s[0]);
        dyds[0] = parser.Eval();
    });
}
BENCHMARK(BM_Odeint_Heun_Muparser)->Unit(benchmark::kMillisecond);

void BM_Odeint_Heun_Native(benchmark::State& state) {
    Odeint_Long_Run(state, [](const State& s, State& dyds, long double t) {
        dyds[0] = bench::Formulas[0].Native(t, s[0]);
    });
}
BENCHMARK(BM_Odeint_Heun_Native)->Unit(benchmark::kMillisecond);

}  // namespace

// The other steppers of the runs beside the order-2 one, each over the same
// 2,000,000 steps of the long run (or, for the automatic step, over the same
// interval from the same first step), each as a run's state takes it
// (Step_State, through the table of methods), and against Odeint with the
// same tableau where Odeint has one.
namespace {

long Table_Steps(Table_Kind kind, int order, Step_Mode mode, double eps, long double& y_end) {
    const Method& m = Method_Of(kind);
    const Method_Order& o = m.Order(order);
    const Method_Step step = m.Step(order, mode);
    const std::string func = bench::Default_Func;
    Step_State s;
    s.x = bench::Default_X0;
    s.y = bench::Default_Y0;
    double h = Long_Run_Step;
    for (int call = 0; call < o.Start_Calls; ++call) o.Start(func, s, h);
    long steps = o.Start_Calls;
    bool go_on = true;
    while (go_on) {
        go_on = step(func, s, h, bench::Default_Xn, eps);
        ++steps;
    }
    y_end = s.y.Value();
    return steps;
}

template <Table_Kind Kind, int Order, Step_Mode Mode>
void BM_Table_Steps(benchmark::State& state) {
    // The automatic step compares the full step with one half step from the
    // same point, which differ by about h f / 2: at eps = 1e-12 it would halve
    // the step without end; at the default precision it moves it as its rule
    // allows (about 590,000 steps over the interval).
    const double eps = Mode == Step_Mode::Automatic ? bench::Default_Precision : Long_Run_Precision;
    long steps = 0;
    long double y_end = 0;
    for (auto _ : state) {
        steps = Table_Steps(Kind, Order, Mode, eps, y_end);
        benchmark::DoNotOptimize(y_end);
    }
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["error"] = static_cast<double>(std::fabs(y_end - bench::Default_Yn));
}

// The order-2 step as a run takes it, for the rows beside it.
BENCHMARK(BM_Table_Steps<Table_Kind::RK, 2, Step_Mode::Constant>)
    ->Name("BM_RK2_Table_Steps")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Table_Steps<Table_Kind::RK, 3, Step_Mode::Constant>)
    ->Name("BM_RK3_Table_Steps")
    ->Unit(benchmark::kMillisecond);
// From the long run's first step, eps = 1e-6.
BENCHMARK(BM_Table_Steps<Table_Kind::RK, 2, Step_Mode::Automatic>)
    ->Name("BM_RK2_Auto_Table_Steps")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Table_Steps<Table_Kind::Adams, 2, Step_Mode::Constant>)
    ->Name("BM_Adams2_Table_Steps")
    ->Unit(benchmark::kMillisecond);

// Kutta's third-order tableau, the step of RK3_Step: k2 = f(x + h/2, y + h k1 / 2),
// k3 = f(x + h, y - h k1 + 2 h k2), y + h (k1 + 4 k2 + k3) / 6.
using Kutta3_Stepper = odeint::explicit_generic_rk<3, 3, State, long double, State, long double>;

Kutta3_Stepper Make_Kutta3() {
    const boost::array<long double, 1> a1 = {{0.5L}};
    const boost::array<long double, 2> a2 = {{-1.0L, 2.0L}};
    const Kutta3_Stepper::coef_a_type a(a1, a2);
    const Kutta3_Stepper::coef_b_type b = {{1.0L / 6, 4.0L / 6, 1.0L / 6}};
    const Kutta3_Stepper::coef_c_type c = {{0.0L, 0.5L, 1.0L}};
    return Kutta3_Stepper(a, b, c);
}

void BM_Odeint_Kutta3_Native(benchmark::State& state) {
    Kutta3_Stepper stepper = Make_Kutta3();
    State y{};
    for (auto _ : state) {
        y[0] = bench::Default_Y0;
        odeint::integrate_n_steps(
            stepper,
            [](const State& s, State& dyds, long double t) {
                dyds[0] = bench::Formulas[0].Native(t, s[0]);
            },
            y, static_cast<long double>(bench::Default_X0), static_cast<long double>(Long_Run_Step),
            Long_Run_Steps);
        benchmark::DoNotOptimize(y);
    }
    state.counters["error"] = static_cast<double>(std::fabs(y[0] - bench::Default_Yn));
}
BENCHMARK(BM_Odeint_Kutta3_Native)->Unit(benchmark::kMillisecond);

// The explicit two-step Adams formula; Odeint starts it with its own
// Runge-Kutta stepper of order 4 rather than a Heun step.
void BM_Odeint_Adams2_Native(benchmark::State& state) {
    State y{};
    for (auto _ : state) {
        odeint::adams_bashforth<2, State, long double, State, long double> stepper;
        y[0] = bench::Default_Y0;
        odeint::integrate_n_steps(
            stepper,
            [](const State& s, State& dyds, long double t) {
                dyds[0] = bench::Formulas[0].Native(t, s[0]);
            },
            y, static_cast<long double>(bench::Default_X0), static_cast<long double>(Long_Run_Step),
            Long_Run_Steps);
        benchmark::DoNotOptimize(y);
    }
    state.counters["error"] = static_cast<double>(std::fabs(y[0] - bench::Default_Yn));
}
BENCHMARK(BM_Odeint_Adams2_Native)->Unit(benchmark::kMillisecond);

}  // namespace
