#include "runs/Run_Guard.h"

#include <cmath>

#include "platform/Errors.h"

namespace run_guard {

namespace {
long row_limit = Max_Run_Rows;
}

long Row_Limit() { return row_limit; }
void Set_Row_Limit(long limit) { row_limit = limit; }

void Check_Step(double step) {
    if (!(step > 0)) throw Error(Message_Step_Too_Small);
}

bool Certainly_Too_Many_Steps(Extended x, double step, double Xn, double eps, long room) {
    // Plain arithmetic on finite values: an estimate raises no error.
    const long double from = x.Value();
    const long double tolerance = eps > 0 ? static_cast<long double>(eps) / 100 : 0;
    const long double distance = (static_cast<long double>(Xn) - from) - tolerance;
    if (!(distance > 0)) return false;
    // Half a unit in the last place of any x on the way is at most this.
    const long double rounding = std::ldexp(std::fabs(from) + std::fabs(Xn) + step, -64);
    const long double fewest_steps = distance / (step + rounding);
    return fewest_steps > static_cast<long double>(room) + 2;
}

void Check_Constant_March(long rows_so_far, Extended x, double step, double Xn, double eps) {
    // A step that leaves x where it is is the step guard's to report: too small.
    if (x.Value() + step == x.Value()) return;
    if (Certainly_Too_Many_Steps(x, step, Xn, eps, row_limit - rows_so_far))
        throw Error(Message_Too_Many_Steps);
}

}  // namespace run_guard
