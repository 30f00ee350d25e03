#pragma once

// The start and step routines of every integration method, the multistep
// history and the reference value.
//
// Every step routine takes the formula text first, advances the caller's x and
// y, may change the caller's step h, and returns the continue flag: true while
// the caller is to call it again. All arithmetic is extended; a value is rounded
// to double only where it goes into Func_Value (formula/Func_Value.h) or into h.

#include <cstdint>
#include <string>

#include "platform/Errors.h"
#include "platform/Extended.h"
#include "platform/Progress.h"

// The last two or three points of a multistep run (Adams and predictor-corrector).
struct TAdams_History {
    Extended xA, yA, xB, yB, xC, yC;
};
extern TAdams_History Adams_History;

// Runge-Kutta
bool RK2_Step(const std::string& F, Extended& k1, Extended& k2, Extended& x, Extended& y,
              double& h, double Xn);
bool RK2_Auto_Step(const std::string& F, Extended& k1, Extended& k2, Extended& x, Extended& y,
                   double& h, double Xn, double eps);
bool RK3_Step(const std::string& F, Extended& k1, Extended& k2, Extended& k3, Extended& x,
              Extended& y, double& h, double Xn);
bool RK3_Auto_Step(const std::string& F, Extended& k1, Extended& k2, Extended& k3, Extended& x,
                   Extended& y, double& h, double Xn, double eps);

// Adams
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

// Predictor-corrector on the Adams formulas
void PK2_Start(const std::string& F, Extended& x, Extended& y, double h);
bool PK2_Step(const std::string& F, Extended& x, Extended& y, double& h, double Xn, double eps);
bool PK2_Auto_Step(const std::string& F, Extended& x, Extended& y, double& h, double Xn,
                   double eps);
void PK3_Start(const std::string& F, Extended& x1, Extended& y1, Extended& x, Extended& y,
               double h);
bool PK3_Step(const std::string& F, Extended& x, Extended& y, double& h, double Xn, double eps);
bool PK3_Auto_Step(const std::string& F, Extended& x, Extended& y, double& h, double Xn,
                   double eps);

// Improved Euler: count corrector passes.
bool Eiler_Step(const std::string& F, Extended& x, Extended& y, double& h, double Xn, double eps,
                std::uint8_t count);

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
