#pragma once

// Predictor-corrector steps on the Adams formulas, order 2 and 3, constant and
// automatic, and their starts. They keep Adams_History (methods/Adams.h); the
// step routines follow the rules of Runge_Kutta.h.

#include <string>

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
