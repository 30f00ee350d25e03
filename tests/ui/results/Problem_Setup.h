#pragma once

// A small problem written straight into Problem_Settings, as the main window's
// check and a parameter dialog would leave it.

#include <string>

#include "platform/Numbers.h"
#include "problem/Parameters.h"

struct Problem {
    std::string Func = "2 * x";
    double X0 = 0, Y0 = 1, Xn = 1;
    double Precision = 0.001;
    double Step = 0.5;
    double Yn = 2;  // No_Exact_Value for none
    int Digits = 6;
    int Order = 2;
    bool Const_Step = true;
};

inline void Set_Problem(const Problem& p) {
    Set_Decimal_Separator(',');
    Problem_Settings.Func = p.Func;
    Problem_Settings.X0 = p.X0;
    Problem_Settings.Y0 = p.Y0;
    Problem_Settings.Xn = p.Xn;
    Problem_Settings.Precision = p.Precision;
    Problem_Settings.Step = p.Step;
    Problem_Settings.Yn = p.Yn;
    Problem_Settings.Digits = static_cast<std::uint8_t>(p.Digits);
    Problem_Settings.Order = static_cast<std::uint8_t>(p.Order);
    Problem_Settings.Const_Step = p.Const_Step;
}
