// Runge-Kutta steps of order 2 (Heun) and 3, with constant and automatic
// step: the single equation's instantiation of the steps over a state.

#include "methods/Runge_Kutta.h"

#include "methods/Runge_Kutta_Steps.h"
#include "methods/Step_Rules.h"

using step_rules::Formula_F;

namespace {

// The point the last step by name of this thread ended at. One for every
// routine: a point handed on is taken only where the caller's x and y hold
// the very 80 bits it was kept with.
thread_local step_rules::Handed_Point Handed_By_Name;

}  // namespace

bool stepper::RK2_Step(step_rules::Handed_Point& handed, const std::string& F, Extended& k1,
                       Extended& k2, Extended& x, Extended& y, double& h, double Xn) {
    return RK2_Step_Of<Extended>(Formula_F{F}, handed, k1, k2, x, y, h, Xn);
}

bool stepper::RK2_Auto_Step(step_rules::Handed_Point& handed, const std::string& F, Extended& k1,
                            Extended& k2, Extended& x, Extended& y, double& h, double Xn,
                            double eps) {
    return RK2_Auto_Step_Of<Extended>(Formula_F{F}, handed, k1, k2, x, y, h, Xn, eps);
}

bool stepper::RK3_Step(step_rules::Handed_Point& handed, const std::string& F, Extended& k1,
                       Extended& k2, Extended& k3, Extended& x, Extended& y, double& h, double Xn) {
    return RK3_Step_Of<Extended>(Formula_F{F}, handed, k1, k2, k3, x, y, h, Xn);
}

bool stepper::RK3_Auto_Step(step_rules::Handed_Point& handed, const std::string& F, Extended& k1,
                            Extended& k2, Extended& k3, Extended& x, Extended& y, double& h,
                            double Xn, double eps) {
    return RK3_Auto_Step_Of<Extended>(Formula_F{F}, handed, k1, k2, k3, x, y, h, Xn, eps);
}

// The routines by name, on the point of this thread.

bool RK2_Step(const std::string& F, Extended& k1, Extended& k2, Extended& x, Extended& y, double& h,
              double Xn) {
    return stepper::RK2_Step(Handed_By_Name, F, k1, k2, x, y, h, Xn);
}

bool RK2_Auto_Step(const std::string& F, Extended& k1, Extended& k2, Extended& x, Extended& y,
                   double& h, double Xn, double eps) {
    return stepper::RK2_Auto_Step(Handed_By_Name, F, k1, k2, x, y, h, Xn, eps);
}

bool RK3_Step(const std::string& F, Extended& k1, Extended& k2, Extended& k3, Extended& x,
              Extended& y, double& h, double Xn) {
    return stepper::RK3_Step(Handed_By_Name, F, k1, k2, k3, x, y, h, Xn);
}

bool RK3_Auto_Step(const std::string& F, Extended& k1, Extended& k2, Extended& k3, Extended& x,
                   Extended& y, double& h, double Xn, double eps) {
    return stepper::RK3_Auto_Step(Handed_By_Name, F, k1, k2, k3, x, y, h, Xn, eps);
}
