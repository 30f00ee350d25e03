#pragma once

// What keeps a run from going on without end: a step that does not move x, a
// run that would pass the bound on its rows (or, in the comparison, on its
// marching steps), and, refused before marching, a step of zero or below and
// a constant step that certainly needs more steps than the bound allows. None
// of these changes anything in a run that reaches Xn within the bound.

#include "platform/Errors.h"
#include "platform/Extended.h"
#include "platform/Translatable.h"

// The bound on a run's rows (the comparison's: on its marching steps), and
// the messages of the guards.
inline constexpr long Max_Run_Rows = 4'000'000;
inline constexpr const char* Message_Step_Too_Small =
    TRANSLATABLE("core", "Шаг слишком мал: решение не достигает конечной точки.");
inline constexpr const char* Message_Too_Many_Steps =
    TRANSLATABLE("core", "Слишком много шагов: уменьшите точность или увеличите шаг.");

namespace run_guard {

// The bound on data rows (marching steps in the comparison): Max_Run_Rows,
// unless a test has lowered it to reach the guard quickly.
long Row_Limit();
void Set_Row_Limit(long limit);

// A step of zero or below (or a precision that makes the automatic
// predictor-corrector halve forever) never starts a run.
void Check_Step(double step);

// Before one more step: rows_so_far rows (steps) are already made.
inline void Check_Room(long rows_so_far) {
    if (rows_so_far >= Row_Limit()) [[unlikely]]
        throw Error(Message_Too_Many_Steps);
}

// Before a march with a constant step from x towards Xn, rows_so_far rows
// (steps) being made: a march that certainly needs more steps than the bound
// leaves room for is refused at once, with the message the bound would give
// at its end. A step that does not move x at all is left to Check_Moved.
void Check_Constant_March(long rows_so_far, Extended x, double step, double Xn, double eps);

// Whether a march with a constant step > 0 from x certainly takes more than
// room steps before it ends (at Xn, or within eps/100 of Xn for the runs that
// end so; the Runge-Kutta runs end only at Xn, so for them it errs on the side
// of going on). Each step advances x by at most the step plus the rounding of
// x + step to the extended format, so the distance over that advance is the
// fewest steps the march can take; a margin of two steps covers the rounding
// of this estimate itself.
bool Certainly_Too_Many_Steps(Extended x, double step, double Xn, double eps, long room);

// After a step that asks to go on: x must have moved. Inline (with
// Check_Room): both run after every step.
inline void Check_Moved(Extended x_before, Extended x_after) {
    if (x_after == x_before) [[unlikely]]
        throw Error(Message_Step_Too_Small);
}

// One marching step under both guards: room for it first, then, when the step
// asks to go on, x (which the step advances) must have moved. Returns the
// step's continue flag.
template <class Step>
bool Guarded_Step(long rows_so_far, const Extended& x, Step&& step) {
    Check_Room(rows_so_far);
    const Extended x_before = x;
    const bool go_on = step();
    if (go_on) Check_Moved(x_before, x);
    return go_on;
}

}  // namespace run_guard
