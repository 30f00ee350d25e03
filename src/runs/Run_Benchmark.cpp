#include <array>
#include <string>
#include <utility>

#include "methods/Mathematics.h"
#include "platform/Ticks.h"
#include "platform/Translatable.h"
#include "problem/Parameters.h"
#include "runs/Run_Frame.h"
#include "runs/Run_Guard.h"
#include "runs/Runs.h"

// The fourteen runs of the comparison. Every step comes from the precision
// itself; Order and Const_Step are not read. The grids are never emptied: a
// run that does not finish leaves the texts of an earlier showing in its row,
// marked as such (Result_Table::Earlier).

namespace {

TProblem_Settings& S() { return Problem_Settings; }

// Steps chosen from the precision eps.
enum class Step_From { Sqrt_Eps, Cbrt_Eps, Hundredth, Thousandth, Unchanged };

double Step_Of(Step_From choice) {
    switch (choice) {
        case Step_From::Sqrt_Eps: return To_Double(Sqrt(Extended(S().Precision)));
        case Step_From::Cbrt_Eps: return To_Double(Power(Extended(S().Precision), Extended(1.0L / 3)));
        case Step_From::Hundredth: return 0.01;
        case Step_From::Thousandth: return 0.001;
        case Step_From::Unchanged: break;
    }
    return S().Step;
}

using Start_Routine = void (*)(Extended& x, Extended& y);
using Step_Routine = bool (*)(Extended& x, Extended& y);

// Start routines, each with h = Step. The scratch values are never read.
void Start_Adams2(Extended& x, Extended& y) {
    Extended fxy;
    Adams2_Start(S().Func, x, y, S().Step, fxy);
}
void Start_Adams3_Twice(Extended& x, Extended& y) {
    Adams3_Start(S().Func, x, y, S().Step);
    Adams3_Start(S().Func, x, y, S().Step);
}
void Start_PK2(Extended& x, Extended& y) { PK2_Start(S().Func, x, y, S().Step); }
void Start_PK3(Extended& x, Extended& y) {
    Extended x1, y1;
    PK3_Start(S().Func, x1, y1, x, y, S().Step);
}

bool Step_RK2(Extended& x, Extended& y) {
    Extended k1, k2;
    return RK2_Step(S().Func, k1, k2, x, y, S().Step, S().Xn);
}
bool Step_RK2_Auto(Extended& x, Extended& y) {
    Extended k1, k2;
    return RK2_Auto_Step(S().Func, k1, k2, x, y, S().Step, S().Xn, S().Precision);
}
bool Step_RK3(Extended& x, Extended& y) {
    Extended k1, k2, k3;
    return RK3_Step(S().Func, k1, k2, k3, x, y, S().Step, S().Xn);
}
bool Step_RK3_Auto(Extended& x, Extended& y) {
    Extended k1, k2, k3;
    return RK3_Auto_Step(S().Func, k1, k2, k3, x, y, S().Step, S().Xn, S().Precision);
}
bool Step_Adams2(Extended& x, Extended& y) {
    Extended fxy;
    return Adams2_Step(S().Func, x, y, S().Step, fxy, S().Xn, S().Precision);
}
bool Step_Adams2_Auto(Extended& x, Extended& y) {
    Extended fxy;
    return Adams2_Auto_Step(S().Func, x, y, S().Step, fxy, S().Xn, S().Precision);
}
bool Step_Adams3(Extended& x, Extended& y) {
    Extended fxy;
    return Adams3_Step(S().Func, x, y, S().Step, fxy, S().Xn, S().Precision);
}
bool Step_Adams3_Auto(Extended& x, Extended& y) {
    Extended fxy;
    return Adams3_Auto_Step(S().Func, x, y, S().Step, fxy, S().Xn, S().Precision);
}
bool Step_PK2(Extended& x, Extended& y) { return PK2_Step(S().Func, x, y, S().Step, S().Xn, S().Precision); }
bool Step_PK2_Auto(Extended& x, Extended& y) {
    return PK2_Auto_Step(S().Func, x, y, S().Step, S().Xn, S().Precision);
}
bool Step_PK3(Extended& x, Extended& y) { return PK3_Step(S().Func, x, y, S().Step, S().Xn, S().Precision); }
bool Step_PK3_Auto(Extended& x, Extended& y) {
    return PK3_Auto_Step(S().Func, x, y, S().Step, S().Xn, S().Precision);
}
bool Step_Eiler2(Extended& x, Extended& y) {
    return Eiler_Step(S().Func, x, y, S().Step, S().Xn, S().Precision, 2);
}
bool Step_Eiler3(Extended& x, Extended& y) {
    return Eiler_Step(S().Func, x, y, S().Step, S().Xn, S().Precision, 3);
}

enum class March { Constant, Automatic };

struct Run_Plan {
    int order;  // 2: table_2, 3: table_3
    int grid_row;
    Step_From initial;
    long initial_count;  // one per start-routine call
    Start_Routine start;
    Step_From marching;
    Step_Routine step;
    March march;
};

// In the order the runs are made: the Adams pair automatic first.
using enum Step_From;
using enum March;
constexpr std::array<Run_Plan, 14> Plans{{
    {2, 1, Sqrt_Eps, 0, nullptr, Unchanged, Step_RK2, Constant},
    {2, 2, Sqrt_Eps, 0, nullptr, Unchanged, Step_RK2_Auto, Automatic},
    {3, 1, Cbrt_Eps, 0, nullptr, Unchanged, Step_RK3, Constant},
    {3, 2, Cbrt_Eps, 0, nullptr, Unchanged, Step_RK3_Auto, Automatic},
    {2, 4, Sqrt_Eps, 1, Start_Adams2, Unchanged, Step_Adams2_Auto, Automatic},
    {2, 3, Sqrt_Eps, 1, Start_Adams2, Unchanged, Step_Adams2, Constant},
    {3, 4, Hundredth, 2, Start_Adams3_Twice, Cbrt_Eps, Step_Adams3_Auto, Automatic},
    {3, 3, Hundredth, 2, Start_Adams3_Twice, Cbrt_Eps, Step_Adams3, Constant},
    {2, 5, Sqrt_Eps, 1, Start_PK2, Unchanged, Step_PK2, Constant},
    {2, 6, Sqrt_Eps, 1, Start_PK2, Unchanged, Step_PK2_Auto, Automatic},
    {3, 5, Hundredth, 1, Start_PK3, Cbrt_Eps, Step_PK3, Constant},
    {3, 6, Thousandth, 1, Start_PK3, Cbrt_Eps, Step_PK3_Auto, Automatic},
    {2, 7, Sqrt_Eps, 0, nullptr, Unchanged, Step_Eiler2, Constant},
    {3, 7, Sqrt_Eps, 0, nullptr, Unchanged, Step_Eiler3, Constant},
}};

void Prepare(Result_Table& table) {
    table.Mark_Earlier();  // until each run writes its row anew
    table.Set_Format(Table_Kind::Benchmark, S().Digits, Yn_Is_Set());
    table.Set_Col_Count(3);
    table.Set_Row_Count(8);
    table.Set_Text(0, 0, TRANSLATABLE("core", "точность"));
    table.Set_Text(1, 0, "i");
    table.Set_Text(2, 0, TRANSLATABLE("core", "время"));
}

struct Run_Outcome {
    Extended y;
    long count;
};

Run_Outcome Make_Run(const Run_Plan& plan, int index, Progress_Sink* progress) {
    Extended x = S().X0;
    Extended y = S().Y0;
    S().Step = Step_Of(plan.initial);
    run_guard::Check_Step(S().Step);
    long count = plan.initial_count;
    if (plan.start != nullptr) plan.start(x, y);
    S().Step = Step_Of(plan.marching);
    run_guard::Check_Step(S().Step);
    if (progress != nullptr) progress->Stage(index + 1, S().Step);
    if (plan.march == March::Constant)
        run_guard::Check_Constant_March(0, x, S().Step, S().Xn, S().Precision);

    long steps = 0;
    bool go_on = true;
    while (go_on) {
        go_on = run_guard::Guarded_Step(steps, x, [&] { return plan.step(x, y); });
        ++steps;
        ++count;
        if (progress != nullptr)
            progress->Report((index + run_frame::Covered(x)) / static_cast<double>(Plans.size()));
    }
    return {y, count};
}

}  // namespace

void Run_Benchmark(Result_Table& table_2, Result_Table& table_3, Progress_Sink* progress,
                   Benchmark_Results* results) {
    Prepare(table_2);
    Prepare(table_3);
    if (results != nullptr) {
        for (std::size_t k = 0; k < Plans.size(); ++k) {
            (*results)[k] = Benchmark_Run{};
            (*results)[k].Order = Plans[k].order;
            (*results)[k].Grid_Row = Plans[k].grid_row;
        }
    }

    for (std::size_t k = 0; k < Plans.size(); ++k) {
        const Run_Plan& plan = Plans[k];
        const std::uint32_t start_ms = Tick_Count();
        const std::int64_t start_us = Tick_Microseconds();
        const Run_Outcome outcome = Make_Run(plan, static_cast<int>(k), progress);
        const std::uint32_t end_ms = Tick_Count();
        const std::int64_t end_us = Tick_Microseconds();

        const Extended error = Extended(S().Yn) - outcome.y;
        const std::int64_t microseconds = end_us - start_us;
        Result_Table& table = plan.order == 2 ? table_2 : table_3;
        table.Set_Text(0, plan.grid_row, Number_Text(error, S().Digits, S().Digits));
        table.Set_Text(1, plan.grid_row, std::to_string(outcome.count));
        table.Set_Text(2, plan.grid_row, std::to_string(end_ms - start_ms));
        std::string hint = Hint_Microseconds;
        hint.replace(hint.find("%1"), 2, std::to_string(microseconds));
        table.Set_Hint(2, plan.grid_row, std::move(hint));
        if (results != nullptr) {
            Benchmark_Run& run = (*results)[k];
            run.Done = true;
            run.Error = error.Value();
            run.Count = outcome.count;
            run.Microseconds = microseconds;
        }
    }
}
