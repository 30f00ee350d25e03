// Improved Euler: an Euler step predicts, the trapezoidal rule corrects count
// times; the single equation's instantiation of the step over a state.

#include "methods/Eiler.h"

#include "methods/Eiler_Steps.h"
#include "methods/Step_Rules.h"

namespace {

// The point the last step of this thread ended at (see Runge_Kutta.cpp).
thread_local step_rules::Handed_Point Handed_By_Name;

}  // namespace

bool stepper::Eiler_Step(step_rules::Handed_Point& handed, const std::string& F, Extended& x,
                         Extended& y, double& h, double Xn, double eps, std::uint8_t count) {
    return Eiler_Step_Of<Extended>(step_rules::Formula_F{F}, handed, x, y, h, Xn, eps, count);
}

bool Eiler_Step(const std::string& F, Extended& x, Extended& y, double& h, double Xn, double eps,
                std::uint8_t count) {
    return stepper::Eiler_Step(Handed_By_Name, F, x, y, h, Xn, eps, count);
}
