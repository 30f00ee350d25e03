#pragma once

// The names of the comparison's rows, as its labels and its diagram show them.

#include <QString>

// grid_row 1..7: the method of the row.
QString Method_Label(int grid_row);
// grid_row 1..7: "с постоянным шагом" for rows 1, 3, 5, 7, "с автоматическим шагом" for 2, 4, 6.
QString Mode_Label(int grid_row);
