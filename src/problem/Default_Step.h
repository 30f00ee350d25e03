#pragma once

// How a step follows from the precision eps, in one place: the parameter
// dialogs show and store it, the convergence study and the integral curve
// start from it, and the comparison's step rules take their roots from it.
// Which root a method's order takes is a column of the table of methods
// (runs/Method_Table.h).

#include <cstdint>

#include "platform/Extended.h"

// The root of eps a step is.
enum class Eps_Root : std::uint8_t {
    Square,      // the square root of eps
    Cube,        // eps to the power one third, by the general power function
    Half_Power,  // eps to the power 0.5, by the general power function
};

// The root in extended, not yet rounded (a dialog shows it so). A negative
// eps has no root (EInvalidOp).
Extended Eps_Root_Step(Eps_Root root, Extended eps);

// The constant step that a parameter dialog stores for the root and the
// precision eps: Eps_Root_Step rounded to double. A precision of zero or below
// has no step: 0.
double Default_Step(Eps_Root root, double precision);
