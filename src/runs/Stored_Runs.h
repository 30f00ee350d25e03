#pragma once

// A result window's run on the windows' store: the problem and the dialog's
// choices read once from Problem_Settings, the run made on them, and the step
// the run ended with left in the store (also when the run fails), as a
// window's run has always left it.

#include "platform/Progress.h"
#include "problem/Problem.h"
#include "runs/Result_Table.h"

// A method's run (Run_RK, ...) on a problem with its own choices.
using Problem_Run = void (*)(const Ode_Problem& problem, Run_Choices& choices, Result_Table& table,
                             Progress_Sink* progress);

void Run_On_Store(Problem_Run run, Result_Table& table, Progress_Sink* progress = nullptr);
