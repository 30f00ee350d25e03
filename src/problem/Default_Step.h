#pragma once

// How a step follows from the precision eps, in one place: the parameter
// dialogs show and store it, the convergence study and the integral curve
// start from it, and the comparison's step rules take their roots from it.

#include <cstdint>

#include "platform/Extended.h"

enum class Method_Kind : std::uint8_t { RK, Adams, Adams_PK, Eiler };

// The root of eps a step is.
enum class Eps_Root : std::uint8_t {
    Square,      // the square root of eps
    Cube,        // eps to the power one third, by the general power function
    Half_Power,  // eps to the power 0.5, by the general power function
};

// The root for a method's order: order 2 the square root; any other order
// eps to the power one third, but the improved Euler method's eps to the
// power 0.5 (its order is the number of corrector passes).
Eps_Root Eps_Root_Of(Method_Kind method, int order);

// The root in extended, not yet rounded (a dialog shows it so). A negative
// eps has no root (EInvalidOp).
Extended Eps_Root_Step(Eps_Root root, Extended eps);

// The constant step that a method's parameter dialog stores for an order and
// the precision eps: Eps_Root_Step of Eps_Root_Of, rounded to double. A
// precision of zero or below has no step: 0.
double Default_Step(Method_Kind method, int order, double precision);
