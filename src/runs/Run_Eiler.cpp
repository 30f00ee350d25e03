#include "runs/Run_Eiler.h"

#include "methods/Mathematics.h"
#include "runs/Method_Table.h"
#include "runs/Run_Frame.h"
#include "runs/Run_Guard.h"
#include "runs/Stored_Runs.h"

// The order, as the choices hold it, is the number of corrector passes; title
// and columns are the same for both orders; the step is always constant. A
// row is counted only once its f cell is written.
void Run_Eiler(const Ode_Problem& p, Run_Choices& c, Result_Table& table, Progress_Sink* progress) {
    Extended x = p.X0;
    Extended y = p.Y0;
    const Method& eiler = Method_Of(Table_Kind::Eiler);
    run_frame::Start_Table(table, p, eiler.Kind, eiler.Order(c.Order).Title,
                           {"i", "x", "y", "f(x,y)"});
    run_frame::Write_Point(table, 1, x, y);
    run_guard::Check_Step(c.Step);
    table.Set_Number(3, 1, run_frame::F_At(p, x, y));
    run_guard::Check_Constant_March(table.Row_Count() - 1, x, c.Step, p.Xn, p.Eps);

    int row = 1;
    bool go_on = true;
    while (go_on) {
        go_on = run_guard::Guarded_Step(table.Row_Count() - 1, x, [&] {
            return Eiler_Step(p.Formula, x, y, c.Step, p.Xn, p.Eps, c.Order);
        });

        run_frame::Write_Point(table, row + 1, x, y);
        table.Set_Number(3, row + 1, run_frame::F_At(p, x, y));
        ++row;
        table.Set_Row_Count(table.Row_Count() + 1);
        run_frame::Report(progress, p, x);
    }
    run_frame::Add_Summary_Row(table, p, c.Step, y, /*has_step_row=*/false);
}

void Run_Eiler(Result_Table& table, Progress_Sink* progress) {
    Run_On_Store(Run_Eiler, table, progress);
}
