#include "runs/Step_Rule.h"

#include "platform/Extended.h"

double Rule_Step(Step_Rule rule, double eps, double step) {
    switch (rule) {
        case Step_Rule::Sqrt_Eps:
            return To_Double(Sqrt(Extended(eps)));
        case Step_Rule::Cbrt_Eps:
            return To_Double(Power(Extended(eps), Extended(1.0L / 3)));
        case Step_Rule::Hundredth:
            return 0.01;
        case Step_Rule::Thousandth:
            return 0.001;
        case Step_Rule::Unchanged:
            break;
    }
    return step;
}
