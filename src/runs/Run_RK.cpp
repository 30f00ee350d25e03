#include "methods/Mathematics.h"
#include "platform/Translatable.h"
#include "problem/Parameters.h"
#include "runs/Run_Frame.h"
#include "runs/Run_Guard.h"
#include "runs/Runs.h"

// Each row shows a point and the stages of the step taken from it, so the
// stages of a step are written into the row above the point that step reaches;
// the last point takes no step and keeps its k cells empty.
void Run_RK(Result_Table& table, Progress_Sink* progress) {
    TProblem_Settings& s = Problem_Settings;
    Extended x = s.X0;
    Extended y = s.Y0;
    run_frame::Start_Table(table, Table_Kind::RK,
                           TRANSLATABLE("core", "Метод Рунге-Кутта 2 порядка"),
                           {"i", "x", "y", "k1", "k2"});
    run_frame::Write_Point(table, 1, x, y);
    run_guard::Check_Step(s.Step);

    const bool order_3 = s.Order == 3;
    if (order_3) {
        table.Title = TRANSLATABLE("core", "Метод Рунге-Кутта 3 порядка");
        table.Set_Col_Count(6);
        table.Set_Text(5, 0, "k3");
    }

    if (s.Const_Step) run_guard::Check_Constant_March(1, x, s.Step, s.Xn, s.Precision);

    int i = 0;
    bool go_on = true;
    while (go_on) {
        Extended k1, k2, k3;
        go_on = run_guard::Guarded_Step(i + 1, x, [&] {
            if (order_3)
                return s.Const_Step
                           ? RK3_Step(s.Func, k1, k2, k3, x, y, s.Step, s.Xn)
                           : RK3_Auto_Step(s.Func, k1, k2, k3, x, y, s.Step, s.Xn, s.Precision);
            return s.Const_Step ? RK2_Step(s.Func, k1, k2, x, y, s.Step, s.Xn)
                                : RK2_Auto_Step(s.Func, k1, k2, x, y, s.Step, s.Xn, s.Precision);
        });

        table.Set_Number(3, i + 1, k1);
        table.Set_Number(4, i + 1, k2);
        if (order_3) table.Set_Number(5, i + 1, k3);
        ++i;
        run_frame::Write_Point(table, i + 1, x, y);
        table.Set_Row_Count(table.Row_Count() + 1);
        run_frame::Report(progress, x);
    }
    run_frame::Add_Summary_Row(table, y, /*has_step_row=*/true);
}
