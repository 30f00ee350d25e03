#pragma once

// Runge-Kutta steps of order 2 (Heun) and 3, with constant and automatic step.
//
// Every step routine takes the formula text first, advances the caller's x and
// y, may change the caller's step h, and returns the continue flag: true while
// the caller is to call it again. All arithmetic is extended; a value is rounded
// to double only where it goes into Func_Value (formula/Func_Value.h) or into h.

#include <string>

#include "methods/Handed_Point.h"
#include "platform/Extended.h"

bool RK2_Step(const std::string& F, Extended& k1, Extended& k2, Extended& x, Extended& y, double& h,
              double Xn);
bool RK2_Auto_Step(const std::string& F, Extended& k1, Extended& k2, Extended& x, Extended& y,
                   double& h, double Xn, double eps);
bool RK3_Step(const std::string& F, Extended& k1, Extended& k2, Extended& k3, Extended& x,
              Extended& y, double& h, double Xn);
bool RK3_Auto_Step(const std::string& F, Extended& k1, Extended& k2, Extended& k3, Extended& x,
                   Extended& y, double& h, double Xn, double eps);

// The same steps over the point handed on of the caller's: a run keeps its
// own in its Step_State (the routines by name keep one for each thread).
// They are the single equation's instantiation of the steps over a state
// (methods/Runge_Kutta_Steps.h).
namespace stepper {
bool RK2_Step(step_rules::Handed_Point& handed, const std::string& F, Extended& k1, Extended& k2,
              Extended& x, Extended& y, double& h, double Xn);
bool RK2_Auto_Step(step_rules::Handed_Point& handed, const std::string& F, Extended& k1,
                   Extended& k2, Extended& x, Extended& y, double& h, double Xn, double eps);
bool RK3_Step(step_rules::Handed_Point& handed, const std::string& F, Extended& k1, Extended& k2,
              Extended& k3, Extended& x, Extended& y, double& h, double Xn);
bool RK3_Auto_Step(step_rules::Handed_Point& handed, const std::string& F, Extended& k1,
                   Extended& k2, Extended& k3, Extended& x, Extended& y, double& h, double Xn,
                   double eps);
}  // namespace stepper
