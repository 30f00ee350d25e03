#pragma once

// The module of the integration methods as one include: the start and step
// routines of every method, the multistep history and the reference value.
// It declares nothing itself; each header declares what its own source
// defines.

#include "methods/Adams.h"
#include "methods/Eiler.h"
#include "methods/Predictor_Corrector.h"
#include "methods/Reference.h"
#include "methods/Runge_Kutta.h"
