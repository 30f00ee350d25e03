#include "methods/Mathematics.h"
#include "platform/Translatable.h"
#include "problem/Parameters.h"
#include "runs/Run_Frame.h"
#include "runs/Run_Guard.h"
#include "runs/Runs.h"

namespace {

// The starting rows are counted before anything is evaluated, so a failure in
// the start leaves them in the table, empty.
void Start_Order_3(Result_Table& table, Extended& x, Extended& y) {
    TProblem_Settings& s = Problem_Settings;
    table.Title = TRANSLATABLE("core", "Метод Адамса 3 порядка");
    table.Set_Row_Count(table.Row_Count() + 2);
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
    Extended x = s.X0;
    Extended y = s.Y0;
    run_frame::Start_Table(table, Table_Kind::Adams, TRANSLATABLE("core", "Метод Адамса 2 порядка"),
                           {"i", "x", "y", "y'"});
    run_frame::Write_Point(table, 1, x, y);
    run_guard::Check_Step(s.Step);

    const bool order_3 = s.Order == 3;
    int c = 0;
    if (order_3) {
        Start_Order_3(table, x, y);
        c = 3;
    } else {
        Start_Order_2(table, x, y);
        c = 2;
    }
    if (s.Const_Step)
        run_guard::Check_Constant_March(table.Row_Count() - 1, x, s.Step, s.Xn, s.Precision);

    bool go_on = true;
    while (go_on) {
        Extended fxy;
        go_on = run_guard::Guarded_Step(table.Row_Count() - 1, x, [&] {
            if (order_3)
                return s.Const_Step ? Adams3_Step(s.Func, x, y, s.Step, fxy, s.Xn, s.Precision)
                                    : Adams3_Auto_Step(s.Func, x, y, s.Step, fxy, s.Xn, s.Precision);
            return s.Const_Step ? Adams2_Step(s.Func, x, y, s.Step, fxy, s.Xn, s.Precision)
                                : Adams2_Auto_Step(s.Func, x, y, s.Step, fxy, s.Xn, s.Precision);
        });

        run_frame::Write_Point(table, c + 1, x, y);
        table.Set_Number(3, c + 1, fxy);
        ++c;
        table.Set_Row_Count(table.Row_Count() + 1);
        run_frame::Report(progress, x);
    }
    run_frame::Add_Summary_Row(table, y, /*has_step_row=*/true);
}
