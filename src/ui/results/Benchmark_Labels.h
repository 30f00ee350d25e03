#pragma once

// The names of the comparison's rows, as the labels beside its grids and its
// CSV file show them, from the table of methods.

#include <QString>

// grid_row 1..Comparison_Grid_Rows: the method of the row.
QString Method_Label(int grid_row);
// grid_row 1..Comparison_Grid_Rows: "с постоянным шагом" or "с автоматическим шагом".
QString Mode_Label(int grid_row);
// Whether the method's name stands above this row (its first one).
bool First_Row_Of_Method(int grid_row);
