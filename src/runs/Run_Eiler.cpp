#include "runs/Run_Eiler.h"

#include "methods/Mathematics.h"
#include "runs/March.h"
#include "runs/Method_Table.h"
#include "runs/Run_Frame.h"
#include "runs/Run_Guard.h"
#include "runs/Stored_Runs.h"

// The order, as the choices hold it, is the number of corrector passes; title
// and columns are the same for both orders; the step is always constant. A
// row is counted only once its f cell is written.
namespace {

template <class Sheet>
void March_Eiler(const Ode_Problem& p, Run_Choices& c, Sheet& table, Progress_Sink* progress) {
    Step_State st;
    st.x = p.X0;
    st.y = p.Y0;
    const Method& eiler = Method_Of(Table_Kind::Eiler);
    run_frame::Start_Table(table, p, eiler.Kind, eiler.Order(c.Order).Title,
                           {"i", "x", "y", "f(x,y)"});
    run_frame::Write_Point(table, 1, st.x, st.y);
    run_guard::Check_Step(c.Step);
    table.Set_Number(3, 1, run_frame::F_At(p, st.x, st.y));

    struct Rows {
        Sheet& table;
        const Ode_Problem& p;
        Progress_Sink* progress;
        int row = 1;  // the last row written

        long Made() const { return table.Row_Count() - 1; }
        void Point(const Step_State& s) {
            run_frame::Write_Point(table, row + 1, s.x, s.y);
            table.Set_Number(3, row + 1, run_frame::F_At(p, s.x, s.y));
            ++row;
            table.Set_Row_Count(table.Row_Count() + 1);
            run_frame::Report(progress, p, s.x);
        }
    } rows{table, p, progress};
    // Any order the choices hold is a number of passes, not only the table's two.
    const auto step = [&](Step_State& s, double& h) {
        return Eiler_Step(p.Formula, s.x, s.y, h, p.Xn, p.Eps, c.Order);
    };
    run_march::March(step, Step_Mode::Constant, p, c.Step, st, rows);
    run_frame::Add_Summary_Row(table, p, c.Step, st.y, /*has_step_row=*/false);
}

}  // namespace

void Run_Eiler(const Ode_Problem& p, Run_Choices& c, Result_Table& table, Progress_Sink* progress) {
    March_Eiler(p, c, table, progress);
}

Run_End Run_Eiler_End(const Ode_Problem& p, Run_Choices& c, Progress_Sink* progress) {
    End_Point_Sheet sheet;
    March_Eiler(p, c, sheet, progress);
    return sheet.End();
}

void Run_Eiler(Result_Table& table, Progress_Sink* progress) {
    Run_On_Store(Run_Eiler, table, progress);
}
