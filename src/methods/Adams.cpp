// Explicit Adams steps of order 2 and 3, constant and automatic, and their
// starting routines, over a history given (stepper) and by name over
// Adams_History, which the predictor-corrector shares.

#include "methods/Adams.h"

#include "methods/Multistep.h"
#include "methods/Step_Rules.h"

TAdams_History Adams_History;

using multistep::Adams2_Y;
using multistep::Adams3_Y;

void stepper::Adams2_Start(TAdams_History& hist, const std::string& F, Extended& x,
                                Extended& y, double h, Extended& fxy) {
    multistep::Start2(hist, F, x, y, h);
    fxy = step_rules::F_At(F, x, y);
}

void stepper::Adams3_Start(TAdams_History& hist, const std::string& F, Extended& x,
                                Extended& y, double h) {
    multistep::Start3(hist, F, x, y, h);
}

bool stepper::Adams2_Step(TAdams_History& hist, const std::string& F, Extended& x, Extended& y,
                               double& h, Extended& fxy, double Xn, double eps) {
    x = x + h;
    const auto f = multistep::F_Of_History2(hist, F);
    y = Adams2_Y(hist.yB, f.fA, f.fB, h);
    multistep::Shift2(hist, x, y);
    fxy = step_rules::F_At(F, x, y);
    return step_rules::Tolerant_End(x, h, Xn, eps);
}

bool stepper::Adams3_Step(TAdams_History& hist, const std::string& F, Extended& x, Extended& y,
                               double& h, Extended& fxy, double Xn, double eps) {
    x = x + h;
    const auto f = multistep::F_Of_History3(hist, F);
    y = Adams3_Y(hist.yC, f.fA, f.fB, f.fC, h);
    multistep::Shift3(hist, x, y);
    fxy = step_rules::F_At(F, x, y);
    return step_rules::Tolerant_End(x, h, Xn, eps);
}

// The automatic step compares the step with one of half the length from the
// same points; it keeps h where they differ by eps or more and doubles it
// otherwise, so it never makes the step smaller.
namespace {
void Grow_Step(Extended y, Extended y_half, double& h, double eps) {
    h = step_rules::Times(h, Abs(y_half - y) >= Extended(eps) ? 2 : 4);
}
}  // namespace

bool stepper::Adams2_Auto_Step(TAdams_History& hist, const std::string& F, Extended& x,
                                    Extended& y, double& h, Extended& fxy, double Xn, double eps) {
    x = x + h;
    const auto f = multistep::F_Of_History2(hist, F);
    y = Adams2_Y(hist.yB, f.fA, f.fB, h);
    h = step_rules::Halved(h);
    const Extended y_half = Adams2_Y(hist.yB, f.fA, f.fB, h);
    Grow_Step(y, y_half, h, eps);
    multistep::Shift2(hist, x, y);
    fxy = step_rules::F_At(F, x, y);
    return step_rules::Tolerant_End(x, h, Xn, eps);
}

bool stepper::Adams3_Auto_Step(TAdams_History& hist, const std::string& F, Extended& x,
                                    Extended& y, double& h, Extended& fxy, double Xn, double eps) {
    x = x + h;
    const auto f = multistep::F_Of_History3(hist, F);
    y = Adams3_Y(hist.yC, f.fA, f.fB, f.fC, h);
    h = step_rules::Halved(h);
    const Extended y_half = Adams3_Y(hist.yC, f.fA, f.fB, f.fC, h);
    Grow_Step(y, y_half, h, eps);
    multistep::Shift3(hist, x, y);
    fxy = step_rules::F_At(F, x, y);
    return step_rules::Tolerant_End(x, h, Xn, eps);
}

// The routines by name, on Adams_History.

void Adams2_Start(const std::string& F, Extended& x, Extended& y, double h, Extended& fxy) {
    stepper::Adams2_Start(Adams_History, F, x, y, h, fxy);
}

void Adams3_Start(const std::string& F, Extended& x, Extended& y, double h) {
    stepper::Adams3_Start(Adams_History, F, x, y, h);
}

bool Adams2_Step(const std::string& F, Extended& x, Extended& y, double& h, Extended& fxy,
                 double Xn, double eps) {
    return stepper::Adams2_Step(Adams_History, F, x, y, h, fxy, Xn, eps);
}

bool Adams3_Step(const std::string& F, Extended& x, Extended& y, double& h, Extended& fxy,
                 double Xn, double eps) {
    return stepper::Adams3_Step(Adams_History, F, x, y, h, fxy, Xn, eps);
}

bool Adams2_Auto_Step(const std::string& F, Extended& x, Extended& y, double& h, Extended& fxy,
                      double Xn, double eps) {
    return stepper::Adams2_Auto_Step(Adams_History, F, x, y, h, fxy, Xn, eps);
}

bool Adams3_Auto_Step(const std::string& F, Extended& x, Extended& y, double& h, Extended& fxy,
                      double Xn, double eps) {
    return stepper::Adams3_Auto_Step(Adams_History, F, x, y, h, fxy, Xn, eps);
}
