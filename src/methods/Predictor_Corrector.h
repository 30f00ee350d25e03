#pragma once

// Predictor-corrector steps on the Adams formulas, order 2 and 3, constant and
// automatic, and their starts. The routines by name keep Adams_History (methods/Adams.h); the
// step routines follow the rules of Runge_Kutta.h.

#include <string>

#include "methods/Adams.h"
#include "platform/Extended.h"

void PK2_Start(const std::string& F, Extended& x, Extended& y, double h);
bool PK2_Step(const std::string& F, Extended& x, Extended& y, double& h, double Xn, double eps);
bool PK2_Auto_Step(const std::string& F, Extended& x, Extended& y, double& h, double Xn,
                   double eps);
void PK3_Start(const std::string& F, Extended& x1, Extended& y1, Extended& x, Extended& y,
               double h);
bool PK3_Step(const std::string& F, Extended& x, Extended& y, double& h, double Xn, double eps);
bool PK3_Auto_Step(const std::string& F, Extended& x, Extended& y, double& h, double Xn,
                   double eps);

// The same routines over a history of the caller's: a run keeps its own
// in its Step_State.
namespace stepper {
void PK2_Start(TAdams_History& history, const std::string& F, Extended& x, Extended& y, double h);
bool PK2_Step(TAdams_History& history, const std::string& F, Extended& x, Extended& y, double& h,
              double Xn, double eps);
bool PK2_Auto_Step(TAdams_History& history, const std::string& F, Extended& x, Extended& y,
                   double& h, double Xn, double eps);
void PK3_Start(TAdams_History& history, const std::string& F, Extended& x1, Extended& y1,
               Extended& x, Extended& y, double h);
bool PK3_Step(TAdams_History& history, const std::string& F, Extended& x, Extended& y, double& h,
              double Xn, double eps);
bool PK3_Auto_Step(TAdams_History& history, const std::string& F, Extended& x, Extended& y,
                   double& h, double Xn, double eps);
}  // namespace stepper
