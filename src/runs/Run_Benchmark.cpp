/*
 * Runs each entry of Comparison_Runs in turn, times it, and writes its error, routine count and
 * time into the grid of its order. Make_Run does one integration and returns only the final y and
 * the count; Run_Benchmark turns these into texts and, if asked, into Benchmark_Results.
 * Problem_Settings.Step is overwritten along the way and keeps the last run's value.
 */
#include "runs/Run_Benchmark.h"

#include <string>

#include "platform/Ticks.h"
#include "problem/Parameters.h"
#include "runs/Method_Table.h"
#include "runs/Run_Frame.h"
#include "runs/Run_Guard.h"

// The runs of the comparison, as the table of methods lists them. Every step
// comes from the precision itself; Order and Const_Step are not read. The
// grids are never emptied: a run that does not finish leaves the texts of an
// earlier showing in its row.

namespace {

TProblem_Settings& S() { return Problem_Settings; }

void Prepare(Result_Table& table) {
    table.Set_Format(Table_Kind::Benchmark, S().Digits, Yn_Is_Set());
    table.Set_Col_Count(3);
    table.Set_Row_Count(Comparison_Grid_Rows + 1);  // and the header row
    table.Set_Text(0, 0, "точность");
    table.Set_Text(1, 0, "i");
    table.Set_Text(2, 0, "время");
}

struct Run_Outcome {
    Extended y;
    long count;
};

Run_Outcome Make_Run(const Comparison_Run& run, int index, Progress_Sink* progress) {
    const Method_Order& order = run.Order_Row();
    const Comparison_Steps& steps = run.Steps();
    const Method_Step step = run.Step();
    Step_State state;
    state.x = S().X0;
    state.y = S().Y0;
    // Step is set twice: once for the start routines, then again for the march. Each value is
    // checked before it is used.
    S().Step = Rule_Step(steps.Initial, S().Precision, S().Step);
    run_guard::Check_Step(S().Step);
    // One count per start-routine call, each with h = Step.
    for (int call = 0; call < order.Start_Calls; ++call) order.Start(S().Func, state, S().Step);
    long count = order.Start_Calls;
    S().Step = Rule_Step(steps.Marching, S().Precision, S().Step);
    run_guard::Check_Step(S().Step);
    if (progress != nullptr) progress->Stage(index + 1, S().Step);
    if (run.Mode == Step_Mode::Constant)
        run_guard::Check_Constant_March(0, state.x, S().Step, S().Xn, S().Precision);

    // Kept apart from count, because the bound applies to marching steps only: with 2 start calls
    // and 100 steps, count is 102 and steps_made 100.
    long steps_made = 0;
    bool go_on = true;
    while (go_on) {
        go_on = run_guard::Guarded_Step(steps_made, state.x, [&] {
            return step(S().Func, state, S().Step, S().Xn, S().Precision);
        });
        ++steps_made;
        ++count;
        // Each run gets an equal share of the bar. If there were 10 runs, the second (index 1) at
        // half its interval would report 1.5 / 10 = 0.15.
        if (progress != nullptr)
            progress->Report((index + run_frame::Covered(state.x)) /
                             static_cast<double>(Comparison_Runs.size()));
    }
    return {state.y, count};
}

}  // namespace

void Run_Benchmark(Result_Table& table_2, Result_Table& table_3, Progress_Sink* progress,
                   Benchmark_Results* results) {
    Prepare(table_2);
    Prepare(table_3);
    if (results != nullptr) {
        // Reset before the first run, so that after an error the runs not finished still read Done
        // = false.
        for (std::size_t k = 0; k < Comparison_Runs.size(); ++k) {
            (*results)[k] = Benchmark_Run{};
            (*results)[k].Order = Comparison_Runs[k].Order;
            (*results)[k].Grid_Row = Comparison_Runs[k].Grid_Row;
        }
    }

    for (std::size_t k = 0; k < Comparison_Runs.size(); ++k) {
        const Comparison_Run& plan = Comparison_Runs[k];
        // The clocks enclose all of Make_Run, so start calls, guards and progress reports are part
        // of the time.
        const std::uint32_t start_ms = Tick_Count();
        const std::int64_t start_us = Tick_Microseconds();
        const Run_Outcome outcome = Make_Run(plan, static_cast<int>(k), progress);
        const std::uint32_t end_ms = Tick_Count();
        const std::int64_t end_us = Tick_Microseconds();

        const Extended error = Extended(S().Yn) - outcome.y;
        const std::int64_t microseconds = end_us - start_us;
        Result_Table& table = plan.Order == 2 ? table_2 : table_3;
        // Reached only when the run has returned; an error in Make_Run leaves this row untouched.
        table.Set_Text(0, plan.Grid_Row, Number_Text(error, S().Digits, S().Digits));
        table.Set_Text(1, plan.Grid_Row, std::to_string(outcome.count));
        // The unsigned difference stays right when the tick counter wraps once: from 4294967290 to
        // 10 gives 16.
        table.Set_Text(2, plan.Grid_Row, std::to_string(end_ms - start_ms));
        table.Set_Hint(2, plan.Grid_Row, std::to_string(microseconds) + " мкс");
        if (results != nullptr) {
            Benchmark_Run& run = (*results)[k];
            run.Done = true;
            run.Error = error.Value();
            run.Count = outcome.count;
            run.Microseconds = microseconds;
        }
    }
}
