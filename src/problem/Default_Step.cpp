#include "problem/Default_Step.h"

Eps_Root Eps_Root_Of(Method_Kind method, int order) {
    if (order == 2) return Eps_Root::Square;
    return method == Method_Kind::Eiler ? Eps_Root::Half_Power : Eps_Root::Cube;
}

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

double Default_Step(Method_Kind method, int order, double precision) {
    if (!(precision > 0)) return 0;
    return To_Double(Eps_Root_Step(Eps_Root_Of(method, order), precision));
}
