#pragma once

// The improved Euler step; it follows the rules of Runge_Kutta.h.

#include <cstdint>
#include <string>

#include "platform/Extended.h"

// An Euler step predicts, the trapezoidal rule corrects count times.
bool Eiler_Step(const std::string& F, Extended& x, Extended& y, double& h, double Xn, double eps,
                std::uint8_t count);
