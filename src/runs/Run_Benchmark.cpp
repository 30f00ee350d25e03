#include "runs/Run_Benchmark.h"

#include <string>
#include <utility>

#include "platform/Ticks.h"
#include "platform/Translatable.h"
#include "problem/Parameters.h"
#include "problem/Problem.h"
#include "runs/March.h"
#include "runs/Method_Table.h"
#include "runs/Run_Frame.h"
#include "runs/Run_Guard.h"

// The runs of the comparison, as the table of methods lists them. Every step
// comes from the precision itself: each run has its own choices, and no
// choice of a dialog is read. The grids are never emptied: a run that does
// not finish leaves the texts of an earlier showing in its row, marked as
// such (Result_Table::Earlier).

namespace {

void Prepare(const Ode_Problem& p, Result_Table& table) {
    table.Mark_Earlier();  // until each run writes its row anew
    table.Set_Format(Table_Kind::Benchmark, p.Digits, p.Yn_Set());
    table.Set_Col_Count(3);
    table.Set_Row_Count(Comparison_Grid_Rows + 1);  // and the header row
    table.Set_Text(0, 0, TRANSLATABLE("core", "точность"));
    table.Set_Text(1, 0, "i");
    table.Set_Text(2, 0, TRANSLATABLE("core", "время"));
}

struct Run_Outcome {
    Extended y;
    long count;
};

// `step` is the step the run before left (the first run's initial rule never
// keeps it); the run leaves its last step there.
Run_Outcome Make_Run(const Ode_Problem& p, const Comparison_Run& run, double& step_left, int index,
                     Progress_Sink* progress, Run_Point_Sink* points) {
    const Method_Order& order = run.Order_Row();
    const Method_Step step = run.Step();
    Run_Choices c{static_cast<std::uint8_t>(run.Order), run.Mode, step_left};
    struct Step_Left {
        double& left;
        Run_Choices& c;
        ~Step_Left() { left = c.Step; }
    } hand_on{step_left, c};
    Step_State state;
    state.x = p.X0;
    state.y = p.Y0;
    if (points != nullptr) points->Point(index, state.x, state.y);
    c.Step = run.Initial_Step(p.Eps, c.Step);
    run_guard::Check_Step(c.Step);
    // One count per start-routine call, each with h = Step.
    for (int call = 0; call < order.Start_Calls; ++call) order.Start(p.Formula, state, c.Step);
    if (points != nullptr && order.Start_Calls > 0) points->Point(index, state.x, state.y);
    long count = order.Start_Calls;
    c.Step = run.Marching_Step(p.Eps, c.Step);
    run_guard::Check_Step(c.Step);
    if (progress != nullptr) progress->Stage(index + 1, c.Step);
    // Only the count, the kept points and the progress: no table.
    struct Counter {
        const Ode_Problem& p;
        long& count;
        int index;
        Progress_Sink* progress;
        Run_Point_Sink* points;
        long steps_made = 0;

        long Made() const { return steps_made; }
        void Point(const Step_State& st) {
            ++steps_made;
            ++count;
            if (points != nullptr) points->Point(index, st.x, st.y);
            if (progress != nullptr)
                progress->Report((index + run_frame::Covered(p, st.x)) /
                                 static_cast<double>(Comparison_Runs.size()));
        }
    } counter{p, count, index, progress, points};
    run_march::March(step, run.Mode, p, c.Step, state, counter);
    return {state.y, count};
}

}  // namespace

void Run_Benchmark(const Ode_Problem& p, Result_Table& table_2, Result_Table& table_3,
                   Progress_Sink* progress, Benchmark_Results* results, Run_Point_Sink* points) {
    Prepare(p, table_2);
    Prepare(p, table_3);
    if (results != nullptr) {
        for (std::size_t k = 0; k < Comparison_Runs.size(); ++k) {
            (*results)[k] = Benchmark_Run{};
            (*results)[k].Order = Comparison_Runs[k].Order;
            (*results)[k].Grid_Row = Comparison_Runs[k].Grid_Row;
        }
    }

    double step = 0;
    for (std::size_t k = 0; k < Comparison_Runs.size(); ++k) {
        const Comparison_Run& plan = Comparison_Runs[k];
        const std::uint32_t start_ms = Tick_Count();
        const std::int64_t start_us = Tick_Microseconds();
        const Run_Outcome outcome = Make_Run(p, plan, step, static_cast<int>(k), progress, points);
        const std::uint32_t end_ms = Tick_Count();
        const std::int64_t end_us = Tick_Microseconds();

        const Extended error = Extended(p.Yn) - outcome.y;
        const std::int64_t microseconds = end_us - start_us;
        Result_Table& table = plan.Order == 2 ? table_2 : table_3;
        table.Set_Text(0, plan.Grid_Row, Number_Text(error, p.Digits, p.Digits));
        table.Set_Text(1, plan.Grid_Row, std::to_string(outcome.count));
        table.Set_Text(2, plan.Grid_Row, std::to_string(end_ms - start_ms));
        std::string hint = Hint_Microseconds;
        hint.replace(hint.find("%1"), 2, std::to_string(microseconds));
        table.Set_Hint(2, plan.Grid_Row, std::move(hint));
        if (results != nullptr) {
            Benchmark_Run& run = (*results)[k];
            run.Done = true;
            run.Error = error.Value();
            run.Count = outcome.count;
            run.Microseconds = microseconds;
        }
    }
}

void Run_Benchmark(Result_Table& table_2, Result_Table& table_3, Progress_Sink* progress,
                   Benchmark_Results* results, Run_Point_Sink* points) {
    Run_Benchmark(Stored_Problem(), table_2, table_3, progress, results, points);
}
