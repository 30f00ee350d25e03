#include "runs/Run_RK.h"

#include "runs/March.h"
#include "runs/Method_Table.h"
#include "runs/Run_Frame.h"
#include "runs/Run_Guard.h"
#include "runs/Stored_Runs.h"

// Each row shows a point and the stages of the step taken from it, so the
// stages of a step are written into the row above the point that step reaches;
// the last point takes no step and keeps its k cells empty.
namespace {

template <class Sheet>
void March_RK(const Ode_Problem& p, Run_Choices& c, Sheet& table, Progress_Sink* progress) {
    const Method& rk = Method_Of(Table_Kind::RK);
    Step_State st;
    st.x = p.X0;
    st.y = p.Y0;
    run_frame::Start_Table(table, p, rk.Kind, rk.Order(2).Title, {"i", "x", "y", "k1", "k2"});
    run_frame::Write_Point(table, 1, st.x, st.y);
    run_guard::Check_Step(c.Step);

    const bool order_3 = c.Order == 3;
    if (order_3) {
        table.Title = rk.Order(3).Title;
        table.Set_Col_Count(6);
        table.Set_Text(5, 0, "k3");
    }

    // The stages of a step go into the row of the point it starts from.
    struct Rows {
        Sheet& table;
        const Ode_Problem& p;
        Progress_Sink* progress;
        bool order_3;
        int i = 0;  // steps made

        long Made() const { return i + 1; }
        void Point(const Step_State& st) {
            table.Set_Number(3, i + 1, st.k1);
            table.Set_Number(4, i + 1, st.k2);
            if (order_3) table.Set_Number(5, i + 1, st.k3);
            ++i;
            run_frame::Write_Point(table, i + 1, st.x, st.y);
            table.Set_Row_Count(table.Row_Count() + 1);
            run_frame::Report(progress, p, st.x);
        }
    } rows{table, p, progress, order_3};
    run_march::March(rk.Step(c.Order, c.Mode), c.Mode, p, c.Step, st, rows);
    run_frame::Add_Summary_Row(table, p, c.Step, st.y, /*has_step_row=*/true);
}

}  // namespace

void Run_RK(const Ode_Problem& p, Run_Choices& c, Result_Table& table, Progress_Sink* progress) {
    March_RK(p, c, table, progress);
}

Run_End Run_RK_End(const Ode_Problem& p, Run_Choices& c, Progress_Sink* progress) {
    End_Point_Sheet sheet;
    March_RK(p, c, sheet, progress);
    return sheet.End();
}

void Run_RK(Result_Table& table, Progress_Sink* progress) { Run_On_Store(Run_RK, table, progress); }
