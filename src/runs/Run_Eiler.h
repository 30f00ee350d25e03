#pragma once

// The improved Euler run; the order is the number of corrector passes.
// It reads Problem_Settings, fills the table passed in and leaves it as it
// stood when an error ends the run (the error propagates).

#include "platform/Progress.h"
#include "runs/Result_Table.h"

void Run_Eiler(Result_Table& table, Progress_Sink* progress = nullptr);
