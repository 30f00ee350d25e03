// Predictor-corrector steps on the Adams formulas: the single equation's
// instantiation of the steps over a state (methods/Predictor_Corrector_Steps.h).

#include "methods/Predictor_Corrector.h"

#include "methods/Adams.h"
#include "methods/Predictor_Corrector_Steps.h"
#include "methods/Step_Rules.h"

using step_rules::Formula_F;

// The steps here take slopes from the history, predict y with the explicit formula, correct it
// once with the slope at that prediction and shift the corrected value in. A start must have
// filled the history first; this one sets A and B and leaves x and y at B.
void stepper::PK2_Start(TAdams_History& hist, const std::string& F, Extended& x, Extended& y,
                        double h) {
    PK2_Start_Of<Extended>(Formula_F{F}, hist, x, y, h);
}

// x1 and y1 are outputs only: they receive B, one h on, while x and y end at C, 2h on.
void stepper::PK3_Start(TAdams_History& hist, const std::string& F, Extended& x1, Extended& y1,
                        Extended& x, Extended& y, double h) {
    PK3_Start_Of<Extended>(Formula_F{F}, hist, x1, y1, x, y, h);
}

// When the result is false, y differs from the stored hist.yB: a prediction of 1.06 corrected to
// 1.00 is returned as 1.00 + 0.06/6 = 1.01.
bool stepper::PK2_Step(TAdams_History& hist, const std::string& F, Extended& x, Extended& y,
                       double& h, double Xn, double eps) {
    return PK2_Step_Of<Extended>(Formula_F{F}, hist, x, y, h, Xn, eps);
}

// Takes four evaluations of f, three at the history points and one at the prediction; the final
// correction divides by 10 instead of 6.
bool stepper::PK3_Step(TAdams_History& hist, const std::string& F, Extended& x, Extended& y,
                       double& h, double Xn, double eps) {
    return PK3_Step_Of<Extended>(Formula_F{F}, hist, x, y, h, Xn, eps);
}

bool stepper::PK2_Auto_Step(TAdams_History& hist, const std::string& F, Extended& x, Extended& y,
                            double& h, double Xn, double eps) {
    return PK2_Auto_Step_Of<Extended>(Formula_F{F}, hist, x, y, h, Xn, eps);
}

// The history slopes are taken once, before the tries, so each retry costs a single evaluation of
// f.
bool stepper::PK3_Auto_Step(TAdams_History& hist, const std::string& F, Extended& x, Extended& y,
                            double& h, double Xn, double eps) {
    return PK3_Auto_Step_Of<Extended>(Formula_F{F}, hist, x, y, h, Xn, eps);
}

// The routines by name, on Adams_History.

void PK2_Start(const std::string& F, Extended& x, Extended& y, double h) {
    stepper::PK2_Start(Adams_History, F, x, y, h);
}

void PK3_Start(const std::string& F, Extended& x1, Extended& y1, Extended& x, Extended& y,
               double h) {
    stepper::PK3_Start(Adams_History, F, x1, y1, x, y, h);
}

bool PK2_Step(const std::string& F, Extended& x, Extended& y, double& h, double Xn, double eps) {
    return stepper::PK2_Step(Adams_History, F, x, y, h, Xn, eps);
}

bool PK3_Step(const std::string& F, Extended& x, Extended& y, double& h, double Xn, double eps) {
    return stepper::PK3_Step(Adams_History, F, x, y, h, Xn, eps);
}

bool PK2_Auto_Step(const std::string& F, Extended& x, Extended& y, double& h, double Xn,
                   double eps) {
    return stepper::PK2_Auto_Step(Adams_History, F, x, y, h, Xn, eps);
}

// Adams_History changes only after a try is accepted, so a failure of f during the tries leaves
// its points as they were.
bool PK3_Auto_Step(const std::string& F, Extended& x, Extended& y, double& h, double Xn,
                   double eps) {
    return stepper::PK3_Auto_Step(Adams_History, F, x, y, h, Xn, eps);
}
