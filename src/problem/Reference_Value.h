#pragma once

// The reference value of a problem: the methods' reference routines from the
// problem's initial value Y0.

#include <string>

#include "platform/Extended.h"
#include "platform/Progress.h"
#include "problem/Problem.h"

// The integral of f refined by Runge's rule over halvings of h until it
// changes by less than the problem's eps, from (X0, Y0) to Xn; throws
// EReference_Not_Reached (methods/Reference.h) when it cannot get there.
Extended Reference_Yn(const Ode_Problem& problem, Progress_Sink* progress = nullptr);

// The same on the windows' store (Problem_Settings.Y0), for the callers that
// pose a problem there.
// The Simpson integral of f along the order-3 Runge-Kutta trajectory from
// (X0, Problem_Settings.Y0) with step h.
Extended Simpson_Integral(const std::string& F, double X0, double Xn, double h,
                          Progress_Sink* progress = nullptr);
Extended Reference_Yn(const std::string& F, double X0, double Xn, double eps,
                      Progress_Sink* progress = nullptr);
