#pragma once

// What keeps a run from going on without end: a step that does not move x, a
// run that would pass the bound on its rows (or, in the comparison, on its
// marching steps), and a step of zero or below, refused before marching. None
// of these changes anything in a run that reaches Xn within the bound.

#include "platform/Extended.h"

namespace run_guard {

// The bound on data rows (marching steps in the comparison): Max_Run_Rows,
// unless a test has lowered it to reach the guard quickly.
long Row_Limit();
void Set_Row_Limit(long limit);

// A step of zero or below (or a precision that makes the automatic
// predictor-corrector halve forever) never starts a run.
void Check_Step(double step);

// Before one more step: rows_so_far rows (steps) are already made.
void Check_Room(long rows_so_far);

// After a step that asks to go on: x must have moved.
void Check_Moved(Extended x_before, Extended x_after);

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
