#pragma once

// The runs as one include: one run per result window (each method's row of
// the table of methods names its run, so the table brings their headers), the
// comparison of all methods and the guards that make every run end. It
// declares nothing itself; each header declares what its own source defines.

#include "runs/Method_Table.h"
#include "runs/Run_Benchmark.h"
#include "runs/Run_Guard.h"
#include "runs/Stored_Runs.h"
