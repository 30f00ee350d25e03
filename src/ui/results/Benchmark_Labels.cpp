#include "ui/results/Benchmark_Labels.h"

#include "runs/Method_Table.h"

QString Method_Label(int grid_row) {
    return QString::fromUtf8(Comparison_Row_At(grid_row).Of->Comparison_Label);
}

QString Mode_Label(int grid_row) {
    return QString::fromUtf8(Comparison_Mode_Label(Comparison_Row_At(grid_row).Mode));
}

bool First_Row_Of_Method(int grid_row) { return Comparison_Row_At(grid_row).First_Of_Method; }
