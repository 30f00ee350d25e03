// Predictor-corrector steps on the Adams formulas: the explicit formula
// predicts, the implicit one of the same order corrects once. The difference of
// the two estimates the error of the automatic step and corrects the last value
// of a run.

#include "methods/Predictor_Corrector.h"

#include "methods/Adams.h"
#include "methods/Multistep.h"
#include "methods/Step_Rules.h"

namespace {

struct Prediction {
    Extended ypred, ycorr;
};

// Divisors of the error estimate: order 2 and order 3.
constexpr int D2 = 6;
constexpr int D3 = 10;

Prediction Predict_Correct2(const TAdams_History& hist, const std::string& F, Extended x,
                            const multistep::History_F2& f, Extended h) {
    const Extended yB = hist.yB;
    Prediction p;
    p.ypred = multistep::Adams2_Y(yB, f.fA, f.fB, h);
    const Extended fP = step_rules::F_At(F, x, p.ypred);
    p.ycorr = yB + (f.fB + fP) * (h / 2);
    return p;
}

Prediction Predict_Correct3(const TAdams_History& hist, const std::string& F, Extended x,
                            const multistep::History_F3& f, Extended h) {
    const Extended yC = hist.yC;
    Prediction p;
    p.ypred = multistep::Adams3_Y(yC, f.fA, f.fB, f.fC, h);
    const Extended fP = step_rules::F_At(F, x, p.ypred);
    p.ycorr = yC + ((8 * f.fC + 5 * fP) - f.fB) * (h / 12);
    return p;
}

bool Rejected(const Prediction& p, int D, double eps) {
    return Abs(p.ycorr - p.ypred) / D >= Extended(eps);
}

// The history keeps the corrected value; only the caller's y of the last point
// gets the final correction.
bool Finish(const Prediction& p, int D, Extended x, Extended& y, double& h, double Xn, double eps) {
    y = p.ycorr;
    if (step_rules::Tolerant_End(x, h, Xn, eps)) return true;
    y = y - (p.ycorr - p.ypred) / D;
    return false;
}

}  // namespace

void stepper::PK2_Start(TAdams_History& hist, const std::string& F, Extended& x, Extended& y,
                             double h) {
    multistep::Start2(hist, F, x, y, h);
}

// The same start as the Adams method's; the point after the first step is B.
void stepper::PK3_Start(TAdams_History& hist, const std::string& F, Extended& x1, Extended& y1,
                             Extended& x, Extended& y, double h) {
    multistep::Start3(hist, F, x, y, h);
    x1 = hist.xB;
    y1 = hist.yB;
}

bool stepper::PK2_Step(TAdams_History& hist, const std::string& F, Extended& x, Extended& y,
                            double& h, double Xn, double eps) {
    x = x + h;
    const Prediction p = Predict_Correct2(hist, F, x, multistep::F_Of_History2(hist, F), h);
    multistep::Shift2(hist, x, p.ycorr);
    return Finish(p, D2, x, y, h, Xn, eps);
}

bool stepper::PK3_Step(TAdams_History& hist, const std::string& F, Extended& x, Extended& y,
                            double& h, double Xn, double eps) {
    x = x + h;
    const Prediction p = Predict_Correct3(hist, F, x, multistep::F_Of_History3(hist, F), h);
    multistep::Shift3(hist, x, p.ycorr);
    return Finish(p, D3, x, y, h, Xn, eps);
}

// The automatic routines halve the step until the estimate falls below eps;
// every try starts again from the entry point, and the next call starts from
// the entry step.
bool stepper::PK2_Auto_Step(TAdams_History& hist, const std::string& F, Extended& x,
                                 Extended& y, double& h, double Xn, double eps) {
    const double hs = h;
    const Extended xs = x;
    x = xs + h;  // a failure at the history points leaves x at the first try
    const auto f = multistep::F_Of_History2(hist, F);
    Prediction p;
    for (;;) {
        x = xs + h;
        p = Predict_Correct2(hist, F, x, f, h);
        h = step_rules::Halved(h);
        if (!Rejected(p, D2, eps)) break;
    }
    h = hs;
    multistep::Shift2(hist, x, p.ycorr);
    return Finish(p, D2, x, y, h, Xn, eps);
}

bool stepper::PK3_Auto_Step(TAdams_History& hist, const std::string& F, Extended& x,
                                 Extended& y, double& h, double Xn, double eps) {
    const double hs = h;
    const Extended xs = x;
    x = xs + h;  // a failure at the history points leaves x at the first try
    const auto f = multistep::F_Of_History3(hist, F);
    Prediction p;
    for (;;) {
        x = xs + h;
        p = Predict_Correct3(hist, F, x, f, h);
        h = step_rules::Halved(h);
        if (!Rejected(p, D3, eps)) break;
    }
    h = hs;
    multistep::Shift3(hist, x, p.ycorr);
    return Finish(p, D3, x, y, h, Xn, eps);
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

bool PK3_Auto_Step(const std::string& F, Extended& x, Extended& y, double& h, double Xn,
                   double eps) {
    return stepper::PK3_Auto_Step(Adams_History, F, x, y, h, Xn, eps);
}
