#pragma once

// The runs as one include: one run per result window, the comparison of all
// methods and the guards that make every run end. It declares nothing
// itself; each header declares what its own source defines.

#include "runs/Run_Adams.h"
#include "runs/Run_Adams_PK.h"
#include "runs/Run_Benchmark.h"
#include "runs/Run_Eiler.h"
#include "runs/Run_Guard.h"
#include "runs/Run_RK.h"
