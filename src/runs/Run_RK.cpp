#include "runs/Run_RK.h"

#include "problem/Parameters.h"
#include "runs/Method_Table.h"
#include "runs/Run_Frame.h"
#include "runs/Run_Guard.h"

// Each row shows a point and the stages of the step taken from it, so the
// stages of a step are written into the row above the point that step reaches;
// the last point takes no step and keeps its k cells empty.
void Run_RK(Result_Table& table, Progress_Sink* progress) {
    TProblem_Settings& s = Problem_Settings;
    const Method& rk = Method_Of(Table_Kind::RK);
    Step_State st;
    st.x = s.X0;
    st.y = s.Y0;
    run_frame::Start_Table(table, rk.Kind, rk.Order(2).Title, {"i", "x", "y", "k1", "k2"});
    run_frame::Write_Point(table, 1, st.x, st.y);
    run_guard::Check_Step(s.Step);

    const bool order_3 = s.Order == 3;
    if (order_3) {
        table.Title = rk.Order(3).Title;
        table.Set_Col_Count(6);
        table.Set_Text(5, 0, "k3");
    }

    if (s.Const_Step) run_guard::Check_Constant_March(1, st.x, s.Step, s.Xn, s.Precision);

    const Method_Step step = rk.Step(s.Order, Mode_Of(s.Const_Step));
    int i = 0;
    bool go_on = true;
    while (go_on) {
        go_on = run_guard::Guarded_Step(i + 1, st.x, [&] {
            return step(s.Func, st, s.Step, s.Xn, s.Precision);
        });

        table.Set_Number(3, i + 1, st.k1);
        table.Set_Number(4, i + 1, st.k2);
        if (order_3) table.Set_Number(5, i + 1, st.k3);
        ++i;
        run_frame::Write_Point(table, i + 1, st.x, st.y);
        table.Set_Row_Count(table.Row_Count() + 1);
        run_frame::Report(progress, st.x);
    }
    run_frame::Add_Summary_Row(table, st.y, /*has_step_row=*/true);
}
