/*
 * Gives the runs their common table layout and progress figure. Start_Table has to come first,
 * since it sets the column count that Set_Number checks when Write_Point stores a point.
 */
#include "runs/Run_Frame.h"

#include <algorithm>

#include "formula/Func_Value.h"
#include "problem/Parameters.h"

namespace run_frame {

void Start_Table(Result_Table& table, Table_Kind kind, const char* title,
                 std::initializer_list<const char*> headers) {
    table.Title = title;
    table.Set_Format(kind, Problem_Settings.Digits, Yn_Is_Set());
    table.Clear();
    // Clear keeps the old counts, so they are set anew: the header row and row 1 for the starting
    // point.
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

Extended F_At(Extended x, Extended y) {
    return Func_Value(Problem_Settings.Func, To_Double(x), To_Double(y));
}

// With Yn unset and no step row, nothing is appended.
void Add_Summary_Row(Result_Table& table, Extended y, bool has_step_row) {
    if (Yn_Is_Set())
        table.Add_Summary("Yn - Y = ", Extended(Problem_Settings.Yn) - y);
    else if (has_step_row)
        table.Add_Summary("R = ", Extended(Problem_Settings.Step));
}

double Covered(Extended x) {
    // Plain arithmetic: a progress figure must never raise a floating-point error.
    const long double x0 = Problem_Settings.X0;
    const long double span = static_cast<long double>(Problem_Settings.Xn) - x0;
    // An empty, reversed or NaN interval counts as fully covered, which also avoids dividing by
    // zero.
    if (!(span > 0)) return 1;
    return static_cast<double>(std::clamp((x.Value() - x0) / span, 0.0L, 1.0L));
}

void Report(Progress_Sink* progress, Extended x) {
    if (progress != nullptr) progress->Report(Covered(x));
}

}  // namespace run_frame
