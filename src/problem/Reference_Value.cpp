/*
 * Forwards to the reference routines with the right initial value: Ode_Problem brings its own Y0,
 * while the overloads on a bare formula read Problem_Settings.Y0 at the call, so the store must be
 * filled before them.
 */
#include "problem/Reference_Value.h"

#include "methods/Mathematics.h"
#include "problem/Parameters.h"

Extended Reference_Yn(const Ode_Problem& problem, Progress_Sink* progress) {
    return Reference_Yn_From(problem.Formula, problem.X0, problem.Y0, problem.Xn, problem.Eps,
                             progress);
}

Extended Simpson_Integral(const std::string& F, double X0, double Xn, double h,
                          Progress_Sink* progress) {
    return Simpson_Integral_From(F, X0, Problem_Settings.Y0, Xn, h, progress);
}

Extended Reference_Yn(const std::string& F, double X0, double Xn, double eps,
                      Progress_Sink* progress) {
    return Reference_Yn_From(F, X0, Problem_Settings.Y0, Xn, eps, progress);
}
