/*
 * Marches an Adams solution of order 2 or 3 from the starting point towards Xn, one table row per
 * point, with the summary row last. A start routine first supplies the points the multistep
 * formula needs, then the step chosen from the table of methods runs until it returns false.
 * Settings come from the shared Problem_Settings.
 */
#include "runs/Run_Adams.h"

#include "problem/Parameters.h"
#include "runs/Method_Table.h"
#include "runs/Run_Frame.h"
#include "runs/Run_Guard.h"

namespace {

// The starting rows are counted before anything is evaluated, so a failure in
// the start leaves them in the table, empty.
void Start_Order_3(Result_Table& table, Extended& x, Extended& y) {
    TProblem_Settings& s = Problem_Settings;
    // The frame was headed with the order 2 title, so order 3 replaces it here.
    table.Title = Method_Of(Table_Kind::Adams).Order(3).Title;
    table.Set_Row_Count(table.Row_Count() + 2);
    // Taken before the start moves x and y on: row 1 needs f at X0, Y0.
    table.Set_Number(3, 1, run_frame::F_At(x, y));
    // Each start takes two steps: rows "1" and "2" are 2 and 4 steps from x0.
    Adams3_Start(s.Func, x, y, s.Step);
    run_frame::Write_Point(table, 2, x, y);
    Adams3_Start(s.Func, x, y, s.Step);
    run_frame::Write_Point(table, 3, x, y);
}

void Start_Order_2(Result_Table& table, Extended& x, Extended& y) {
    TProblem_Settings& s = Problem_Settings;
    table.Set_Row_Count(table.Row_Count() + 1);
    table.Set_Number(3, 1, run_frame::F_At(x, y));
    Extended fxy;
    Adams2_Start(s.Func, x, y, s.Step, fxy);
    run_frame::Write_Point(table, 2, x, y);
    table.Set_Number(3, 2, fxy);
}

}  // namespace

void Run_Adams(Result_Table& table, Progress_Sink* progress) {
    TProblem_Settings& s = Problem_Settings;
    const Method& adams = Method_Of(Table_Kind::Adams);
    Step_State st;
    st.x = s.X0;
    st.y = s.Y0;
    run_frame::Start_Table(table, adams.Kind, adams.Order(2).Title, {"i", "x", "y", "y'"});
    run_frame::Write_Point(table, 1, st.x, st.y);
    run_guard::Check_Step(s.Step);

    const bool order_3 = s.Order == 3;
    int c = 0;
    if (order_3) {
        Start_Order_3(table, st.x, st.y);
        c = 3;
    } else {
        Start_Order_2(table, st.x, st.y);
        c = 2;
    }
    if (s.Const_Step)
        run_guard::Check_Constant_March(table.Row_Count() - 1, st.x, s.Step, s.Xn, s.Precision);

    const Method_Step step = adams.Step(s.Order, Mode_Of(s.Const_Step));
    bool go_on = true;
    while (go_on) {
        // Row_Count() - 1 leaves out the header row, giving the data rows already made.
        go_on = run_guard::Guarded_Step(table.Row_Count() - 1, st.x, [&] {
            return step(s.Func, st, s.Step, s.Xn, s.Precision);
        });

        // c is the last row written. After an order 3 start c = 3 and Row_Count() is 4, so row 4
        // is filled first and then counted.
        run_frame::Write_Point(table, c + 1, st.x, st.y);
        table.Set_Number(3, c + 1, st.fxy);
        ++c;
        table.Set_Row_Count(table.Row_Count() + 1);
        run_frame::Report(progress, st.x);
    }
    run_frame::Add_Summary_Row(table, st.y, /*has_step_row=*/true);
}
