/*
 * Turns a step rule into a number: a root of eps, a constant, or one of the two steps passed in.
 */
#include "runs/Step_Rule.h"

#include "problem/Default_Step.h"

double Rule_Step(Step_Rule rule, double eps, double step, double start_step) {
    switch (rule) {
        case Step_Rule::Sqrt_Eps:
            return To_Double(Eps_Root_Step(Eps_Root::Square, eps));
        case Step_Rule::Cbrt_Eps:
            return To_Double(Eps_Root_Step(Eps_Root::Cube, eps));
        case Step_Rule::Hundredth:
            return 0.01;
        case Step_Rule::Thousandth:
            return 0.001;
        case Step_Rule::Start_Step:
            return start_step;
        case Step_Rule::Unchanged:
            break;
    }
    // A value outside the enumeration also ends here, as the switch has no default.
    return step;
}
