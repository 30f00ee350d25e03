#pragma once

// How a run's step follows from the precision eps: the comparison picks the
// steps of its runs by these rules; the roots are the ones every step of
// the program takes from eps (Eps_Root_Step).

#include <cstdint>

enum class Step_Rule : std::uint8_t {
    Sqrt_Eps,    // the square root of eps
    Cbrt_Eps,    // eps to the power one third, by the general power function
    Hundredth,   // 0.01
    Thousandth,  // 0.001
    Start_Step,  // the method's own start step (Fixed_Start_Step of its order)
    Unchanged,   // the step as it stands
};

// The step the rule gives for the precision eps, rounded to a double as Step
// holds it; Unchanged gives step, Start_Step gives start_step (the method's
// fixed start step). A negative eps has no root (EInvalidOp).
double Rule_Step(Step_Rule rule, double eps, double step, double start_step = 0);
