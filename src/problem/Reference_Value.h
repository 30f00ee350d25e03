#pragma once

// The reference value of the problem in Problem_Settings: the methods'
// reference routines from the problem's initial value Y0.

#include <string>

#include "platform/Extended.h"
#include "platform/Progress.h"

// The Simpson integral of f along the order-3 Runge-Kutta trajectory from
// (X0, Problem_Settings.Y0) with step h.
Extended Simpson_Integral(const std::string& F, double X0, double Xn, double h,
                          Progress_Sink* progress = nullptr);

// The integral refined by Runge's rule over halvings of h until it changes
// by less than eps; throws EReference_Not_Reached (methods/Reference.h) when
// it cannot get there.
Extended Reference_Yn(const std::string& F, double X0, double Xn, double eps,
                      Progress_Sink* progress = nullptr);
