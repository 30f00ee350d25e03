#pragma once

// The frame that every result window's run follows: the table emptied and
// headed, the starting point in row 1, one row per point, the summary row.

#include <initializer_list>

#include "platform/Extended.h"
#include "platform/Progress.h"
#include "problem/Problem.h"
#include "runs/Result_Table.h"

namespace run_frame {

// Title, format (the problem's digits, whether its Yn is set), every cell
// emptied, two rows, one column per header and the headers in row 0. Sheet:
// a Result_Table, or an End_Point_Sheet where only the end is wanted.
template <class Sheet>
void Start_Table(Sheet& table, const Ode_Problem& problem, Table_Kind kind, const char* title,
                 std::initializer_list<const char*> headers) {
    table.Title = title;
    table.Set_Format(kind, problem.Digits, problem.Yn_Set());
    table.Clear();
    table.Set_Row_Count(2);
    table.Set_Col_Count(static_cast<int>(headers.size()));
    int col = 0;
    for (const char* header : headers) table.Set_Text(col++, 0, header);
}

// Column 0 (the row number minus one), x and y of a data row.
template <class Sheet>
void Write_Point(Sheet& table, int row, Extended x, Extended y) {
    table.Set_Index(row);
    table.Set_Number(1, row, x);
    table.Set_Number(2, row, y);
}

// f of the problem at a point, as the runs evaluate it themselves.
Extended F_At(const Ode_Problem& problem, Extended x, Extended y);

// The error row "Yn - Y = " when the problem's Yn is set; otherwise the step
// row "R = " (the step the run ended with) when the window has one.
template <class Sheet>
void Add_Summary_Row(Sheet& table, const Ode_Problem& problem, double step, Extended y,
                     bool has_step_row) {
    if (problem.Yn_Set())
        table.Add_Summary("Yn - Y = ", Extended(problem.Yn) - y);
    else if (has_step_row)
        table.Add_Summary("R = ", Extended(step));
}

// The share of the problem's [X0, Xn] that x has covered, 0 to 1.
double Covered(const Ode_Problem& problem, Extended x);

// Reports Covered(x); nothing when no one listens.
void Report(Progress_Sink* progress, const Ode_Problem& problem, Extended x);

}  // namespace run_frame
