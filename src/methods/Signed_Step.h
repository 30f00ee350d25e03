#pragma once

// The automatic order-3 Runge-Kutta step in either direction, for curves
// traced back from a point as well as forward.
//
// RK3_Auto_Step itself takes a negative h: its stages, its half step and its
// step-size rule (doubling and halving keep the sign) are the same formulas
// for either sign. Only its end-of-interval rule assumes x < Xn: with h < 0
// and Xn below x, "Xn - x < h" holds at once and sets h to the whole
// remaining distance, and the flag "x < Xn" ends the walk after one step. So
// backward the step is taken by RK3_Auto_Step with an end it never reaches,
// and the end rule is applied here, mirrored.

#include <string>

#include "platform/Extended.h"

// h > 0 (and Xn >= x): exactly RK3_Auto_Step. h < 0 (and Xn <= x): the same
// step, then the mirrored end rule: when the rest Xn - x is above h (shorter
// than the step) h becomes the rest, rounded to double; the flag is x > Xn.
// The end point is approached so from above, bit for bit as RK3_Auto_Step
// approaches the mirrored problem y' = -f(-t, y) from below.
bool RK3_Signed_Auto_Step(const std::string& F, Extended& k1, Extended& k2, Extended& k3,
                          Extended& x, Extended& y, double& h, double Xn, double eps);
