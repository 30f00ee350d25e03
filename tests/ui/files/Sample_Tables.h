#pragma once

// Tables as the windows hold them: a run of a method, the comparison grids
// and a long table written straight (faster than a run of that length).

#include <QString>
#include <QStringList>

#include "platform/Numbers.h"
#include "problem/Parameters.h"
#include "runs/Result_Table.h"
#include "runs/Runs.h"

// The default problem, with the separator the tables write their numbers with.
inline void Set_Sample_Problem(char separator, int order = 3, double step = 0.1) {
    Set_Decimal_Separator(separator);
    TProblem_Settings& s = Problem_Settings;
    s.Func = "2 * x - 3 * y";
    s.X0 = 0;
    s.Y0 = 1;
    s.Xn = 2;
    s.Precision = 1e-6;
    s.Digits = 8;
    s.Yn = 1.11414069710481;
    s.Order = static_cast<std::uint8_t>(order);
    s.Const_Step = true;
    s.Step = step;
}

// The Runge-Kutta run of the sample problem: header, 21 points, the error row.
inline void Sample_Run(Result_Table& table, char separator) {
    Set_Sample_Problem(separator);
    Run_RK(table);
}

inline void Sample_Comparison(Result_Table& order_2, Result_Table& order_3, char separator) {
    Set_Sample_Problem(separator);
    Run_Benchmark(order_2, order_3);
}

inline QStringList Sample_Row_Labels() {
    QStringList labels{QStringLiteral("метод")};
    for (int r = 1; r <= 7; ++r) labels << QStringLiteral("строка %1").arg(r);
    return labels;
}

// rows data rows of six columns below a header, then a summary row.
inline void Long_Table(Result_Table& table, int rows) {
    table.Set_Format(Table_Kind::RK, 14, true);
    table.Set_Col_Count(6);
    table.Set_Row_Count(rows + 1);
    const char* headers[] = {"i", "x", "y", "k1", "k2", "k3"};
    for (int c = 0; c < 6; ++c) table.Set_Text(c, 0, headers[c]);
    long double x = 0, y = 1;
    for (int r = 1; r <= rows; ++r) {
        table.Set_Index(r);
        table.Set_Number(1, r, Extended(x));
        table.Set_Number(2, r, Extended(y));
        table.Set_Number(3, r, Extended(2 * x - 3 * y));
        table.Set_Number(4, r, Extended(-y / 3));
        table.Set_Number(5, r, Extended(x * y + 1e-7L));
        x += 1.0L / 3 / rows;
        y -= y / 7 / rows;
    }
    table.Add_Summary("Yn - Y = ", Extended(1e-9L / 7));
}
