/*
 * Takes the chosen root in extended arithmetic and rounds to double only at the very end.
 */
#include "problem/Default_Step.h"

Extended Eps_Root_Step(Eps_Root root, Extended eps) {
    switch (root) {
        case Eps_Root::Square:
            return Sqrt(eps);
        case Eps_Root::Half_Power:
            return Power(eps, Extended(0.5L));
        case Eps_Root::Cube:
            break;
    }
    return Power(eps, Extended(1.0L) / Extended(3.0L));
}

double Default_Step(Eps_Root root, double precision) {
    // Negating the comparison sends a NaN precision to 0 as well.
    if (!(precision > 0)) return 0;
    return To_Double(Eps_Root_Step(root, precision));
}
