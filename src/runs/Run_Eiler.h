#pragma once

// The improved Euler run; the order is the number of corrector passes.
// It runs the problem with the choices given (which it alone uses: it moves
// their step along), fills the table passed in and leaves it as it stood
// when an error ends the run (the error propagates).

#include "platform/Progress.h"
#include "problem/Problem.h"
#include "runs/End_Point.h"
#include "runs/Result_Table.h"

void Run_Eiler(const Ode_Problem& problem, Run_Choices& choices, Result_Table& table,
               Progress_Sink* progress = nullptr);
// The same on the windows' store (Run_On_Store).
void Run_Eiler(Result_Table& table, Progress_Sink* progress = nullptr);
// The same run without its table: only its end, as the order study reads it.
Run_End Run_Eiler_End(const Ode_Problem& problem, Run_Choices& choices,
                      Progress_Sink* progress = nullptr);
