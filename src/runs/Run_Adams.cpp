#include "runs/Run_Adams.h"

#include "runs/March.h"
#include "runs/Method_Table.h"
#include "runs/Run_Frame.h"
#include "runs/Run_Guard.h"
#include "runs/Stored_Runs.h"

namespace {

// The starting rows are counted before anything is evaluated, so a failure in
// the start leaves them in the table, empty.
void Start_Order_3(const Ode_Problem& p, double h, Result_Table& table, Step_State& st) {
    table.Title = Method_Of(Table_Kind::Adams).Order(3).Title;
    table.Set_Row_Count(table.Row_Count() + 2);
    table.Set_Number(3, 1, run_frame::F_At(p, st.x, st.y));
    // Each start takes two steps: rows "1" and "2" are 2 and 4 steps from x0.
    stepper::Adams3_Start(st.History, p.Formula, st.x, st.y, h);
    run_frame::Write_Point(table, 2, st.x, st.y);
    stepper::Adams3_Start(st.History, p.Formula, st.x, st.y, h);
    run_frame::Write_Point(table, 3, st.x, st.y);
}

void Start_Order_2(const Ode_Problem& p, double h, Result_Table& table, Step_State& st) {
    table.Set_Row_Count(table.Row_Count() + 1);
    table.Set_Number(3, 1, run_frame::F_At(p, st.x, st.y));
    Extended fxy;
    stepper::Adams2_Start(st.History, p.Formula, st.x, st.y, h, fxy);
    run_frame::Write_Point(table, 2, st.x, st.y);
    table.Set_Number(3, 2, fxy);
}

}  // namespace

void Run_Adams(const Ode_Problem& p, Run_Choices& c, Result_Table& table, Progress_Sink* progress) {
    const Method& adams = Method_Of(Table_Kind::Adams);
    Step_State st;
    st.x = p.X0;
    st.y = p.Y0;
    run_frame::Start_Table(table, p, adams.Kind, adams.Order(2).Title, {"i", "x", "y", "y'"});
    run_frame::Write_Point(table, 1, st.x, st.y);
    run_guard::Check_Step(c.Step);

    const bool order_3 = c.Order == 3;
    int row = 0;
    if (order_3) {
        Start_Order_3(p, c.Step, table, st);
        row = 3;
    } else {
        Start_Order_2(p, c.Step, table, st);
        row = 2;
    }
    struct Rows {
        Result_Table& table;
        const Ode_Problem& p;
        Progress_Sink* progress;
        int row;  // the last row written

        long Made() const { return table.Row_Count() - 1; }
        void Point(const Step_State& st) {
            run_frame::Write_Point(table, row + 1, st.x, st.y);
            table.Set_Number(3, row + 1, st.fxy);
            ++row;
            table.Set_Row_Count(table.Row_Count() + 1);
            run_frame::Report(progress, p, st.x);
        }
    } rows{table, p, progress, row};
    run_march::March(adams.Step(c.Order, c.Mode), c.Mode, p, c.Step, st, rows);
    run_frame::Add_Summary_Row(table, p, c.Step, st.y, /*has_step_row=*/true);
}

void Run_Adams(Result_Table& table, Progress_Sink* progress) {
    Run_On_Store(Run_Adams, table, progress);
}
