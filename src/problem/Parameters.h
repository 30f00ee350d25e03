#pragma once

// The one record of the problem and of the choices of a run, shared by all
// windows: their store. A window reads it once where it starts work
// (Stored_Problem, Stored_Choices) and hands the values to the runs.

#include <cstdint>
#include <string>

#include "problem/Problem.h"

struct TProblem_Settings {
    std::string Func;
    double X0 = 0;
    double Y0 = 0;
    double Xn = 0;
    double Precision = 0;
    double Step = 0;
    double Yn = 0;
    std::uint8_t Digits = 0;
    bool Const_Step = false;
    std::uint8_t Order = 0;
};

extern TProblem_Settings Problem_Settings;

// True when the formula may have changed since the reference value was last computed.
extern bool Func_Changed;

// True when Problem_Settings.Yn holds an exact value (differs from 12345).
inline bool Yn_Is_Set() { return Problem_Settings.Yn != No_Exact_Value; }

// The record as a run takes it: the problem, and the choices of a dialog.
Ode_Problem Stored_Problem();
Run_Choices Stored_Choices();
