#include "problem/Parameters.h"

// Every field starts empty, zero or false; the main window's creation marks the
// exact value as unknown and the formula as changed.
TProblem_Settings Problem_Settings;
bool Func_Changed = false;

Ode_Problem Stored_Problem() {
    const TProblem_Settings& s = Problem_Settings;
    return {s.Func, s.X0, s.Y0, s.Xn, s.Precision, s.Yn, s.Digits};
}

Run_Choices Stored_Choices() {
    const TProblem_Settings& s = Problem_Settings;
    return {s.Order, Mode_Of(s.Const_Step), s.Step};
}
