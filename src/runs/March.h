#pragma once

// The march that every run makes from the point its start left: step after
// step under the guards, until the step routine says the run has ended. What
// becomes of each point is the observer's: a result table's row, the
// comparison's count, kept points and progress. The observer is a template
// parameter, so that the march costs no call per point beyond the step's own.
//
// An observer has
//   long Made() const;                 rows made so far (the comparison: its
//                                      marching steps), which the guards bound
//   void Point(const Step_State& st);  after each step, the point it reached
//                                      and what the step left in st

#include "problem/Problem.h"
#include "runs/Method_Table.h"
#include "runs/Run_Guard.h"

namespace run_march {

// step(st, h) makes one step from (st.x, st.y) and returns the continue flag;
// h is the run's step, which an automatic step may change. A constant step
// that certainly needs more rows than the bound leaves is refused before the
// first step.
template <class Step, class Observer>
void March(Step&& step, Step_Mode mode, const Ode_Problem& p, double& h, Step_State& st,
           Observer& seen) {
    if (mode == Step_Mode::Constant)
        run_guard::Check_Constant_March(seen.Made(), st.x, h, p.Xn, p.Eps);
    bool go_on = true;
    while (go_on) {
        go_on = run_guard::Guarded_Step(seen.Made(), st.x, [&] { return step(st, h); });
        seen.Point(st);
    }
}

// The march by a routine of the table of methods.
template <class Observer>
void March(Method_Step step, Step_Mode mode, const Ode_Problem& p, double& h, Step_State& st,
           Observer& seen) {
    March([&](Step_State& s, double& step_h) { return step(p.Formula, s, step_h, p.Xn, p.Eps); },
          mode, p, h, st, seen);
}

}  // namespace run_march
