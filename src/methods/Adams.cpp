// Explicit Adams steps of order 2 and 3, constant and automatic, and their
// starting routines, over a history given (stepper) and by name over
// Adams_History, which the predictor-corrector shares: the single equation's
// instantiation of the steps over a state (methods/Adams_Steps.h).

#include "methods/Adams.h"

#include "methods/Adams_Steps.h"
#include "methods/Step_Rules.h"

// Each routine wraps the formula text and hands it to a step template; the routines by name add
// this one history. A start fills it, then each step takes slopes at its points and shifts the new
// point in. The predictor-corrector routines by name write to the same object, which is one for
// all threads, so two runs by name cannot be interleaved.
TAdams_History Adams_History;

using step_rules::Formula_F;

// Leaves x and y at B, one h past the entry point A, with fxy the slope there.
void stepper::Adams2_Start(TAdams_History& hist, const std::string& F, Extended& x, Extended& y,
                           double h, Extended& fxy) {
    Adams2_Start_Of<Extended>(Formula_F{F}, hist, x, y, h, fxy);
}

// Two steps fill A, B and C, so x and y come back 2h further on; unlike order 2, no slope is
// handed back.
void stepper::Adams3_Start(TAdams_History& hist, const std::string& F, Extended& x, Extended& y,
                           double h) {
    Adams3_Start_Of<Extended>(Formula_F{F}, hist, x, y, h);
}

// The incoming y is not read: the new value is hist.yB + (3fB - fA) * h/2, so a start must have
// run first.
bool stepper::Adams2_Step(TAdams_History& hist, const std::string& F, Extended& x, Extended& y,
                          double& h, Extended& fxy, double Xn, double eps) {
    return Adams2_Step_Of<Extended>(Formula_F{F}, hist, x, y, h, fxy, Xn, eps);
}

bool stepper::Adams3_Step(TAdams_History& hist, const std::string& F, Extended& x, Extended& y,
                          double& h, Extended& fxy, double Xn, double eps) {
    return Adams3_Step_Of<Extended>(Formula_F{F}, hist, x, y, h, fxy, Xn, eps);
}

// The point stored comes from the entry h; the new h serves the next call. An h of 0.1 is halved
// to 0.05 for the comparison, then multiplied by 2 or 4, giving 0.1 or 0.2.
bool stepper::Adams2_Auto_Step(TAdams_History& hist, const std::string& F, Extended& x, Extended& y,
                               double& h, Extended& fxy, double Xn, double eps) {
    return Adams2_Auto_Step_Of<Extended>(Formula_F{F}, hist, x, y, h, fxy, Xn, eps);
}

// The half-length value reuses the three history slopes, so the comparison costs no further
// evaluation of f.
bool stepper::Adams3_Auto_Step(TAdams_History& hist, const std::string& F, Extended& x, Extended& y,
                               double& h, Extended& fxy, double Xn, double eps) {
    return Adams3_Auto_Step_Of<Extended>(Formula_F{F}, hist, x, y, h, fxy, Xn, eps);
}

// The routines by name, on Adams_History.

void Adams2_Start(const std::string& F, Extended& x, Extended& y, double h, Extended& fxy) {
    stepper::Adams2_Start(Adams_History, F, x, y, h, fxy);
}

// Overwrites all three points, whereas Adams2_Start leaves C as it was.
void Adams3_Start(const std::string& F, Extended& x, Extended& y, double h) {
    stepper::Adams3_Start(Adams_History, F, x, y, h);
}

// If f fails at a history point, x has already moved by h while y and Adams_History are unchanged.
bool Adams2_Step(const std::string& F, Extended& x, Extended& y, double& h, Extended& fxy,
                 double Xn, double eps) {
    return stepper::Adams2_Step(Adams_History, F, x, y, h, fxy, Xn, eps);
}

bool Adams3_Step(const std::string& F, Extended& x, Extended& y, double& h, Extended& fxy,
                 double Xn, double eps) {
    return stepper::Adams3_Step(Adams_History, F, x, y, h, fxy, Xn, eps);
}

bool Adams2_Auto_Step(const std::string& F, Extended& x, Extended& y, double& h, Extended& fxy,
                      double Xn, double eps) {
    return stepper::Adams2_Auto_Step(Adams_History, F, x, y, h, fxy, Xn, eps);
}

bool Adams3_Auto_Step(const std::string& F, Extended& x, Extended& y, double& h, Extended& fxy,
                      double Xn, double eps) {
    return stepper::Adams3_Auto_Step(Adams_History, F, x, y, h, fxy, Xn, eps);
}
