#include "runs/Run_Frame.h"

#include <algorithm>

#include "formula/Func_Value.h"

namespace run_frame {

void Start_Table(Result_Table& table, const Ode_Problem& problem, Table_Kind kind,
                 const char* title, std::initializer_list<const char*> headers) {
    table.Title = title;
    table.Set_Format(kind, problem.Digits, problem.Yn_Set());
    table.Clear();
    table.Set_Row_Count(2);
    table.Set_Col_Count(static_cast<int>(headers.size()));
    int col = 0;
    for (const char* header : headers) table.Set_Text(col++, 0, header);
}

void Write_Point(Result_Table& table, int row, Extended x, Extended y) {
    table.Set_Index(row);
    table.Set_Number(1, row, x);
    table.Set_Number(2, row, y);
}

Extended F_At(const Ode_Problem& problem, Extended x, Extended y) {
    return Func_Value(problem.Formula, To_Double(x), To_Double(y));
}

void Add_Summary_Row(Result_Table& table, const Ode_Problem& problem, double step, Extended y,
                     bool has_step_row) {
    if (problem.Yn_Set())
        table.Add_Summary("Yn - Y = ", Extended(problem.Yn) - y);
    else if (has_step_row)
        table.Add_Summary("R = ", Extended(step));
}

double Covered(const Ode_Problem& problem, Extended x) {
    // Plain arithmetic: a progress figure must never raise a floating-point error.
    const long double x0 = problem.X0;
    const long double span = static_cast<long double>(problem.Xn) - x0;
    if (!(span > 0)) return 1;
    return static_cast<double>(std::clamp((x.Value() - x0) / span, 0.0L, 1.0L));
}

void Report(Progress_Sink* progress, const Ode_Problem& problem, Extended x) {
    if (progress != nullptr) progress->Report(Covered(problem, x));
}

}  // namespace run_frame
