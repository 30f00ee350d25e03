/*
 * Evaluates the problem's formula at a point and turns a run's x into a progress share.
 */
#include "runs/Run_Frame.h"

#include <algorithm>

#include "formula/Func_Value.h"

namespace run_frame {

Extended F_At(const Ode_Problem& problem, Extended x, Extended y) {
    return Func_Value(problem.Formula, To_Double(x), To_Double(y));
}

double Covered(const Ode_Problem& problem, Extended x) {
    // Plain arithmetic: a progress figure must never raise a floating-point error.
    const long double x0 = problem.X0;
    const long double span = static_cast<long double>(problem.Xn) - x0;
    // An empty, reversed or NaN span counts as fully covered, so the division never sees zero.
    if (!(span > 0)) return 1;
    // From X0 = 1 to Xn = 3, x = 2.5 gives 0.75; overshooting Xn still gives 1.
    return static_cast<double>(std::clamp((x.Value() - x0) / span, 0.0L, 1.0L));
}

void Report(Progress_Sink* progress, const Ode_Problem& problem, Extended x) {
    if (progress != nullptr) progress->Report(Covered(problem, x));
}

}  // namespace run_frame
