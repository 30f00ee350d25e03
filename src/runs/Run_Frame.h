#pragma once

// The frame that every result window's run follows: the table emptied and
// headed, the starting point in row 1, one row per point, the summary row.

#include <initializer_list>

#include "platform/Extended.h"
#include "platform/Progress.h"
#include "runs/Result_Table.h"

namespace run_frame {

// Title, format (Digits, whether Yn is set), every cell emptied, two rows, one
// column per header and the headers in row 0.
void Start_Table(Result_Table& table, Table_Kind kind, const char* title,
                 std::initializer_list<const char*> headers);

// Column 0 (the row number minus one), x and y of a data row.
void Write_Point(Result_Table& table, int row, Extended x, Extended y);

// f at a point, as the runs evaluate it themselves.
Extended F_At(Extended x, Extended y);

// The error row "Yn - Y = " when Yn is set; otherwise the step row "R = " when
// the window has one.
void Add_Summary_Row(Result_Table& table, Extended y, bool has_step_row);

// The share of [X0, Xn] that x has covered, 0 to 1.
double Covered(Extended x);

// Reports Covered(x); nothing when no one listens.
void Report(Progress_Sink* progress, Extended x);

}  // namespace run_frame
