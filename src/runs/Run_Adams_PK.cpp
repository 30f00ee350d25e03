#include "runs/Run_Adams_PK.h"

#include "runs/March.h"
#include "runs/Method_Table.h"
#include "runs/Run_Frame.h"
#include "runs/Run_Guard.h"
#include "runs/Stored_Runs.h"

namespace {

// A row is counted only once its f cell is written: a point where f fails is
// left out of the table.
template <class Sheet>
void Write_Point_Row(const Ode_Problem& p, Sheet& table, int row, Extended x, Extended y) {
    run_frame::Write_Point(table, row, x, y);
    table.Set_Number(3, row, run_frame::F_At(p, x, y));
    table.Set_Row_Count(table.Row_Count() + 1);
}

template <class Sheet>
void March_Adams_PK(const Ode_Problem& p, Run_Choices& c, Sheet& table, Progress_Sink* progress) {
    const Method& pk = Method_Of(Table_Kind::Adams_PK);
    Step_State st;
    st.x = p.X0;
    st.y = p.Y0;
    run_frame::Start_Table(table, p, pk.Kind, pk.Order(2).Title, {"i", "x", "y", "f(x,y)"});
    run_frame::Write_Point(table, 1, st.x, st.y);
    run_guard::Check_Step(c.Step);
    const bool constant = c.Mode == Step_Mode::Constant;
    // With a precision of zero or below the automatic step would halve without end.
    if (!constant) run_guard::Check_Step(p.Eps);
    table.Set_Number(3, 1, run_frame::F_At(p, st.x, st.y));  // row 1 is counted already

    // The start from the method's row; the third-order one always takes two
    // steps of its fixed start step, whatever the step, and shows both points.
    const Method_Order& order = pk.Order(c.Order);
    table.Title = order.Title;
    order.Start(p.Formula, st, order.Start_Step(c.Step));
    int row = 2;
    if (c.Order == 3) Write_Point_Row(p, table, row++, st.x1, st.y1);
    Write_Point_Row(p, table, row, st.x, st.y);

    struct Rows {
        Sheet& table;
        const Ode_Problem& p;
        Progress_Sink* progress;
        int row;  // the last row written

        long Made() const { return table.Row_Count() - 1; }
        void Point(const Step_State& st) {
            Write_Point_Row(p, table, row + 1, st.x, st.y);
            ++row;
            run_frame::Report(progress, p, st.x);
        }
    } rows{table, p, progress, row};
    run_march::March(pk.Step(c.Order, c.Mode), c.Mode, p, c.Step, st, rows);
    run_frame::Add_Summary_Row(table, p, c.Step, st.y, /*has_step_row=*/false);
}

}  // namespace

void Run_Adams_PK(const Ode_Problem& p, Run_Choices& c, Result_Table& table,
                  Progress_Sink* progress) {
    March_Adams_PK(p, c, table, progress);
}

Run_End Run_Adams_PK_End(const Ode_Problem& p, Run_Choices& c, Progress_Sink* progress) {
    End_Point_Sheet sheet;
    March_Adams_PK(p, c, sheet, progress);
    return sheet.End();
}

void Run_Adams_PK(Result_Table& table, Progress_Sink* progress) {
    Run_On_Store(Run_Adams_PK, table, progress);
}
