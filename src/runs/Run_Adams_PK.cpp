#include "runs/Run_Adams_PK.h"

#include "problem/Parameters.h"
#include "runs/Method_Table.h"
#include "runs/Run_Frame.h"
#include "runs/Run_Guard.h"

namespace {

// A row is counted only once its f cell is written: a point where f fails is
// left out of the table.
void Write_Point_Row(Result_Table& table, int row, Extended x, Extended y) {
    run_frame::Write_Point(table, row, x, y);
    table.Set_Number(3, row, run_frame::F_At(x, y));
    table.Set_Row_Count(table.Row_Count() + 1);
}

}  // namespace

void Run_Adams_PK(Result_Table& table, Progress_Sink* progress) {
    TProblem_Settings& s = Problem_Settings;
    const Method& pk = Method_Of(Table_Kind::Adams_PK);
    Step_State st;
    st.x = s.X0;
    st.y = s.Y0;
    run_frame::Start_Table(table, pk.Kind, pk.Order(2).Title, {"i", "x", "y", "f(x,y)"});
    run_frame::Write_Point(table, 1, st.x, st.y);
    run_guard::Check_Step(s.Step);
    // With a precision of zero or below the automatic step would halve without end.
    if (!s.Const_Step) run_guard::Check_Step(s.Precision);
    table.Set_Number(3, 1, run_frame::F_At(st.x, st.y));  // row 1 is counted already

    const bool order_3 = s.Order == 3;
    int c = 0;
    if (order_3) {
        table.Title = pk.Order(3).Title;
        // The third-order start always takes two steps of 0.01, whatever the step.
        Extended x1, y1;
        PK3_Start(s.Func, x1, y1, st.x, st.y, pk.Order(3).Fixed_Start_Step);
        Write_Point_Row(table, 2, x1, y1);
        Write_Point_Row(table, 3, st.x, st.y);
        c = 3;
    } else {
        PK2_Start(s.Func, st.x, st.y, s.Step);
        Write_Point_Row(table, 2, st.x, st.y);
        c = 2;
    }
    if (s.Const_Step)
        run_guard::Check_Constant_March(table.Row_Count() - 1, st.x, s.Step, s.Xn, s.Precision);

    const Method_Step step = pk.Step(s.Order, Mode_Of(s.Const_Step));
    bool go_on = true;
    while (go_on) {
        go_on = run_guard::Guarded_Step(table.Row_Count() - 1, st.x, [&] {
            return step(s.Func, st, s.Step, s.Xn, s.Precision);
        });

        Write_Point_Row(table, c + 1, st.x, st.y);
        ++c;
        run_frame::Report(progress, st.x);
    }
    run_frame::Add_Summary_Row(table, st.y, /*has_step_row=*/false);
}
