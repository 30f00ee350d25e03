#pragma once

// Explicit Adams steps of order 2 and 3, constant and automatic, their starts,
// and the history of points they share with the predictor-corrector. The step
// routines follow the rules of Runge_Kutta.h.

#include <string>

#include "platform/Extended.h"

// The last two or three points of a multistep run (Adams and
// predictor-corrector), over the state S (methods/State.h).
namespace stepper {
template <class S>
struct Multistep_History {
    Extended xA;
    S yA;
    Extended xB;
    S yB;
    Extended xC;
    S yC;
};
}  // namespace stepper

// The single equation's.
using TAdams_History = stepper::Multistep_History<Extended>;
// The history of the routines by name (the runs keep their own: see
// stepper below).
extern TAdams_History Adams_History;

void Adams2_Start(const std::string& F, Extended& x, Extended& y, double h, Extended& fxy);
bool Adams2_Step(const std::string& F, Extended& x, Extended& y, double& h, Extended& fxy,
                 double Xn, double eps);
bool Adams2_Auto_Step(const std::string& F, Extended& x, Extended& y, double& h, Extended& fxy,
                      double Xn, double eps);
void Adams3_Start(const std::string& F, Extended& x, Extended& y, double h);
bool Adams3_Step(const std::string& F, Extended& x, Extended& y, double& h, Extended& fxy,
                 double Xn, double eps);
bool Adams3_Auto_Step(const std::string& F, Extended& x, Extended& y, double& h, Extended& fxy,
                      double Xn, double eps);

// The same routines over a history of the caller's: a run keeps its own
// in its Step_State.
namespace stepper {
void Adams2_Start(TAdams_History& history, const std::string& F, Extended& x, Extended& y, double h,
                  Extended& fxy);
bool Adams2_Step(TAdams_History& history, const std::string& F, Extended& x, Extended& y, double& h,
                 Extended& fxy, double Xn, double eps);
bool Adams2_Auto_Step(TAdams_History& history, const std::string& F, Extended& x, Extended& y,
                      double& h, Extended& fxy, double Xn, double eps);
void Adams3_Start(TAdams_History& history, const std::string& F, Extended& x, Extended& y,
                  double h);
bool Adams3_Step(TAdams_History& history, const std::string& F, Extended& x, Extended& y, double& h,
                 Extended& fxy, double Xn, double eps);
bool Adams3_Auto_Step(TAdams_History& history, const std::string& F, Extended& x, Extended& y,
                      double& h, Extended& fxy, double Xn, double eps);
}  // namespace stepper
