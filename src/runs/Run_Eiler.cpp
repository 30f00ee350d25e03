#include "runs/Run_Eiler.h"

#include "methods/Mathematics.h"
#include "problem/Parameters.h"
#include "runs/Method_Table.h"
#include "runs/Run_Frame.h"
#include "runs/Run_Guard.h"

// The order, as Order stores it, is the number of corrector passes; title and
// columns are the same for both orders. A row is counted only once its f cell
// is written.
void Run_Eiler(Result_Table& table, Progress_Sink* progress) {
    TProblem_Settings& s = Problem_Settings;
    Extended x = s.X0;
    Extended y = s.Y0;
    const Method& eiler = Method_Of(Table_Kind::Eiler);
    run_frame::Start_Table(table, eiler.Kind, eiler.Order(s.Order).Title,
                           {"i", "x", "y", "f(x,y)"});
    run_frame::Write_Point(table, 1, x, y);
    run_guard::Check_Step(s.Step);
    table.Set_Number(3, 1, run_frame::F_At(x, y));
    run_guard::Check_Constant_March(table.Row_Count() - 1, x, s.Step, s.Xn, s.Precision);

    int c = 1;
    bool go_on = true;
    while (go_on) {
        go_on = run_guard::Guarded_Step(table.Row_Count() - 1, x, [&] {
            return Eiler_Step(s.Func, x, y, s.Step, s.Xn, s.Precision, s.Order);
        });

        run_frame::Write_Point(table, c + 1, x, y);
        table.Set_Number(3, c + 1, run_frame::F_At(x, y));
        ++c;
        table.Set_Row_Count(table.Row_Count() + 1);
        run_frame::Report(progress, x);
    }
    run_frame::Add_Summary_Row(table, y, /*has_step_row=*/false);
}
