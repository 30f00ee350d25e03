#include "runs/Run_Adams.h"

#include "runs/March.h"
#include "runs/Method_Table.h"
#include "runs/Run_Frame.h"
#include "runs/Run_Guard.h"
#include "runs/Stored_Runs.h"

namespace {

// The start from the method's row. The starting rows are counted before
// anything is evaluated, so a failure in the start leaves them in the table,
// empty. Each order-3 start call takes two steps: rows "1" and "2" are 2 and
// 4 steps from x0.
template <class Sheet>
int Start(const Method_Order& order, const Ode_Problem& p, double h, Sheet& table, Step_State& st) {
    table.Title = order.Title;
    table.Set_Row_Count(table.Row_Count() + order.Start_Calls);
    table.Set_Number(3, 1, run_frame::F_At(p, st.x, st.y));
    int row = 1;
    for (int call = 0; call < order.Start_Calls; ++call) {
        order.Start(p.Formula, st, order.Start_Step(h));
        run_frame::Write_Point(table, ++row, st.x, st.y);
    }
    // The order-2 start leaves f at its point; the order-3 one shows none.
    if (order.Start_Calls == 1) table.Set_Number(3, row, st.fxy);
    return row;
}

template <class Sheet>
void March_Adams(const Ode_Problem& p, Run_Choices& c, Sheet& table, Progress_Sink* progress) {
    const Method& adams = Method_Of(Table_Kind::Adams);
    Step_State st;
    st.x = p.X0;
    st.y = p.Y0;
    run_frame::Start_Table(table, p, adams.Kind, adams.Order(2).Title, {"i", "x", "y", "y'"});
    run_frame::Write_Point(table, 1, st.x, st.y);
    run_guard::Check_Step(c.Step);

    const int row = Start(adams.Order(c.Order), p, c.Step, table, st);

    struct Rows {
        Sheet& table;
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

}  // namespace

void Run_Adams(const Ode_Problem& p, Run_Choices& c, Result_Table& table, Progress_Sink* progress) {
    March_Adams(p, c, table, progress);
}

Run_End Run_Adams_End(const Ode_Problem& p, Run_Choices& c, Progress_Sink* progress) {
    End_Point_Sheet sheet;
    March_Adams(p, c, sheet, progress);
    return sheet.End();
}

void Run_Adams(Result_Table& table, Progress_Sink* progress) {
    Run_On_Store(Run_Adams, table, progress);
}
