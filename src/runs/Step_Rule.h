#pragma once

// How a step follows from the precision eps: the one place of the rules by
// which the parameter dialogs give a method its step for an order and the
// comparison picks the steps of its runs.

#include <cstdint>

#include "platform/Extended.h"

enum class Step_Rule : std::uint8_t {
    Sqrt_Eps,        // the square root of eps
    Cbrt_Eps,        // eps to the power one third, by the general power function
    Half_Power_Eps,  // eps to the power 0.5, by the general power function
    Hundredth,       // 0.01
    Thousandth,      // 0.001
    Unchanged,       // the step as it stands
};

// The step the rule gives for the precision eps, in extended precision: what
// a dialog shows (Unchanged is no rule for a dialog and gives 0). The powers
// are those of the general power function with the exponent in extended
// precision, and need not equal the square root to the last bit. A negative
// eps has no root (EInvalidOp).
Extended Step_From_Eps(Step_Rule rule, double eps);

// The same rounded to a double, as Step holds it; Unchanged gives step.
double Rule_Step(Step_Rule rule, double eps, double step);
