#pragma once

// How a run's step follows from the precision eps: the comparison picks the
// steps of its runs by these rules.

#include <cstdint>

enum class Step_Rule : std::uint8_t {
    Sqrt_Eps,    // the square root of eps
    Cbrt_Eps,    // eps to the power one third, by the general power function
    Hundredth,   // 0.01
    Thousandth,  // 0.001
    Unchanged,   // the step as it stands
};

// The step the rule gives for the precision eps, rounded to a double as Step
// holds it; Unchanged gives step. A negative eps has no root (EInvalidOp).
double Rule_Step(Step_Rule rule, double eps, double step);
