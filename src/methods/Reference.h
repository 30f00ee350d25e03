#pragma once

// The reference value of a problem, from its initial point.

#include <string>

#include "platform/Errors.h"
#include "platform/Extended.h"
#include "platform/Progress.h"

// Reference value: the Simpson integral of f along the order-3 Runge-Kutta
// trajectory from (X0, Y0), and Runge's rule over halvings of h. The forms
// that read Y0 from Problem_Settings are in problem/Reference_Value.h.
Extended Simpson_Integral_From(const std::string& F, double X0, double Y0, double Xn, double h,
                               Progress_Sink* progress = nullptr);
Extended Reference_Yn_From(const std::string& F, double X0, double Y0, double Xn, double eps,
                           Progress_Sink* progress = nullptr);

// Reference_Yn_From gives up when its next pass would need more than
// Reference_Step_Limit steps, or when no estimate can ever be below eps.
inline constexpr long Reference_Step_Limit = 4'000'000;
class EReference_Not_Reached : public Error {
public:
    EReference_Not_Reached() : Error("Reference value not reached") {}

protected:
    explicit EReference_Not_Reached(const char* message) : Error(message) {}
};

// The trajectory of a pass cannot advance: a step leaves x where it was (the
// step is below half a unit in the last place of x), or the pass takes far
// more steps than its step count announced.
class EReference_Step_Too_Small : public EReference_Not_Reached {
public:
    EReference_Step_Too_Small() : EReference_Not_Reached("Reference step too small") {}
};
