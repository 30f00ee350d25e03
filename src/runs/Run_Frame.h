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
// emptied, two rows, one column per header and the headers in row 0.
void Start_Table(Result_Table& table, const Ode_Problem& problem, Table_Kind kind,
                 const char* title, std::initializer_list<const char*> headers);

// Column 0 (the row number minus one), x and y of a data row.
void Write_Point(Result_Table& table, int row, Extended x, Extended y);

// f of the problem at a point, as the runs evaluate it themselves.
Extended F_At(const Ode_Problem& problem, Extended x, Extended y);

// The error row "Yn - Y = " when the problem's Yn is set; otherwise the step
// row "R = " (the step the run ended with) when the window has one.
void Add_Summary_Row(Result_Table& table, const Ode_Problem& problem, double step, Extended y,
                     bool has_step_row);

// The share of the problem's [X0, Xn] that x has covered, 0 to 1.
double Covered(const Ode_Problem& problem, Extended x);

// Reports Covered(x); nothing when no one listens.
void Report(Progress_Sink* progress, const Ode_Problem& problem, Extended x);

}  // namespace run_frame
