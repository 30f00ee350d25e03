#pragma once

// The Runge-Kutta run of order 2 or 3, constant or automatic step.
// It reads Problem_Settings, fills the table passed in and leaves it as it
// stood when an error ends the run (the error propagates).

#include "platform/Progress.h"
#include "runs/Result_Table.h"

void Run_RK(Result_Table& table, Progress_Sink* progress = nullptr);
