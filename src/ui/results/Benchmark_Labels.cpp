#include "ui/results/Benchmark_Labels.h"

QString Method_Label(int grid_row) {
    switch ((grid_row - 1) / 2) {
        case 0:
            return QStringLiteral("метод Рунге-Кутта");
        case 1:
            return QStringLiteral("метод Адамса");
        case 2:
            return QStringLiteral("метод прогноза и коррекции");
        default:
            return QStringLiteral("усовершенствованный метод Эйлера");
    }
}

QString Mode_Label(int grid_row) {
    return grid_row % 2 == 1 ? QStringLiteral("с постоянным шагом")
                             : QStringLiteral("с автоматическим шагом");
}
