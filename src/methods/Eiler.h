#pragma once

// The improved Euler step; it follows the rules of Runge_Kutta.h.

#include <cstdint>
#include <string>

#include "methods/Handed_Point.h"
#include "platform/Extended.h"

// An Euler step predicts, the trapezoidal rule corrects count times.
bool Eiler_Step(const std::string& F, Extended& x, Extended& y, double& h, double Xn, double eps,
                std::uint8_t count);

// The same over the point handed on of the caller's (Eiler_Step keeps one for
// each thread).
namespace stepper {
bool Eiler_Step(step_rules::Handed_Point& handed, const std::string& F, Extended& x, Extended& y,
                double& h, double Xn, double eps, std::uint8_t count);
}  // namespace stepper
