/*
 * Evaluates a step rule in extended precision, with Rule_Step rounding to double only once, at the
 * end.
 */
#include "runs/Step_Rule.h"

Extended Step_From_Eps(Step_Rule rule, double eps) {
    switch (rule) {
        case Step_Rule::Sqrt_Eps: return Sqrt(Extended(eps));
        case Step_Rule::Cbrt_Eps: return Power(Extended(eps), Extended(1.0L / 3));
        case Step_Rule::Half_Power_Eps: return Power(Extended(eps), Extended(0.5L));
        case Step_Rule::Hundredth: return Extended(0.01);
        case Step_Rule::Thousandth: return Extended(0.001);
        case Step_Rule::Unchanged: break;
    }
    return Extended(0);
}

double Rule_Step(Step_Rule rule, double eps, double step) {
    // Answered before the call, since Step_From_Eps gives 0 for this rule and the step would be
    // lost.
    if (rule == Step_Rule::Unchanged) return step;
    return To_Double(Step_From_Eps(rule, eps));
}
