#include "ui/results/Benchmark_Labels.h"

#include <QCoreApplication>

QString Method_Label(int grid_row) {
    switch ((grid_row - 1) / 2) {
        case 0:
            return QCoreApplication::translate("Benchmark_Labels", "метод Рунге-Кутта");
        case 1:
            return QCoreApplication::translate("Benchmark_Labels", "метод Адамса");
        case 2:
            return QCoreApplication::translate("Benchmark_Labels", "метод прогноза и коррекции");
        default:
            return QCoreApplication::translate("Benchmark_Labels",
                                               "усовершенствованный метод Эйлера");
    }
}

QString Mode_Label(int grid_row) {
    return grid_row % 2 == 1
               ? QCoreApplication::translate("Benchmark_Labels", "с постоянным шагом")
               : QCoreApplication::translate("Benchmark_Labels", "с автоматическим шагом");
}
