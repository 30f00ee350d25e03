/*
 * Looks a comparison grid row up with Comparison_Row_At and turns what it finds into label texts
 * through Core_Text.
 */
#include "ui/results/Benchmark_Labels.h"

#include "runs/Method_Table.h"
#include "ui/toolkit/Core_Text.h"

QString Method_Label(int grid_row) {
    return Core_Text(Comparison_Row_At(grid_row).Of->Comparison_Label);
}

QString Mode_Label(int grid_row) {
    return Core_Text(Comparison_Mode_Label(Comparison_Row_At(grid_row).Mode));
}

bool First_Row_Of_Method(int grid_row) { return Comparison_Row_At(grid_row).First_Of_Method; }
