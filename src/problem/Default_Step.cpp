#include "problem/Default_Step.h"

#include "platform/Extended.h"

double Default_Step(Method_Kind method, int order, double precision) {
    if (!(precision > 0)) return 0;
    const Extended eps = precision;
    if (order == 2) return To_Double(Sqrt(eps));
    if (method == Method_Kind::Eiler) return To_Double(Power(eps, Extended(0.5L)));
    return To_Double(Power(eps, Extended(1.0L) / Extended(3.0L)));
}
