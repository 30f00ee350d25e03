// Runge-Kutta steps of order 2 (Heun) and 3, with constant and automatic step.

#include "methods/Runge_Kutta.h"

#include "methods/Step_Rules.h"

using step_rules::F_At;

namespace {

// One order-2 step of length s from (x, y) with k1 = f(x, y) given: sets k2 and
// returns the new y. Inline, so that the values stay in FPU registers (an
// extended value passed to a function goes through memory, which is slow).
[[gnu::always_inline]] inline Extended Heun_Y(const std::string& F, Extended x, Extended y,
                                              Extended s, Extended k1, Extended& k2) {
    k2 = F_At(F, x + s, y + k1 * s);
    return y + ((k1 + k2) * s) / 2;
}

// One order-3 step of length s from (x, y) with k1 = f(x, y) given: sets k2, k3
// and returns the new y. Inline for the same reason.
[[gnu::always_inline]] inline Extended RK3_Y(const std::string& F, Extended x, Extended y,
                                             Extended s, Extended k1, Extended& k2, Extended& k3) {
    k2 = F_At(F, x + s / 2, y + (k1 * s) / 2);
    k3 = F_At(F, x + s, (y - k1 * s) + (2 * s) * k2);
    return y + ((4 * k2 + k1) + k3) * (s / 6);
}

// The step-size rule of the automatic routines: d is the difference between
// the full step and the half step.
void Adapt_Step(Extended d, double& h, double eps) {
    if (d < Extended(eps) / 1000)
        h = step_rules::Times(h, 2);
    else if (d > Extended(eps) * 1000)
        h = step_rules::Halved(h);
}

// The point the last order-2 step by name of this thread ended at.
thread_local step_rules::Handed_Point Handed_By_Name;

}  // namespace

// Written out, not by Heun_Y: after each f the values are read again from
// the parameters, which hold them, rather than kept in copies that the call
// would make the compiler store and load as 80-bit values. The same
// operations in the same order as Heun_Y's. The stage's point is checked by
// f's own check of its doubles (an overflow on the way leaves an infinity or
// a NaN there, and To_Double_Bits raises EOverflow, which is what the first
// faulty operation raises); the new x is that same x + h; the new y is
// checked once (Overflow_Checked). The point goes on to the next step with
// its doubles (step_rules::Handed_Point).
bool stepper::RK2_Step(step_rules::Handed_Point& handed, const std::string& F, Extended& k1,
                       Extended& k2, Extended& x, Extended& y, double& h, double Xn) {
    k1 = Func_Value_Of_Bits(F, handed.x.Double_Bits_Of(x), handed.y.Double_Bits_Of(y));
    const Extended x_stage = x.Value() + h;
    const Extended y_stage = y.Value() + k1.Value() * h;
    k2 = F_At(F, x_stage, y_stage);
    const Extended y_new = Overflow_Checked(y.Value() + ((k1.Value() + k2.Value()) * h) / 2);
    const Extended x_new = x.Value() + h;
    // Each kept right after it is stored, so that nothing the step writes
    // later can change the 80 bits it was kept with.
    x = x_new;
    handed.x.Keep(x, x_new);
    y = y_new;
    handed.y.Keep(y, y_new);
    return step_rules::One_Step_End(x_new, h, Xn);
}

bool RK2_Step(const std::string& F, Extended& k1, Extended& k2, Extended& x, Extended& y, double& h,
              double Xn) {
    return stepper::RK2_Step(Handed_By_Name, F, k1, k2, x, y, h, Xn);
}

bool RK3_Step(const std::string& F, Extended& k1, Extended& k2, Extended& k3, Extended& x,
              Extended& y, double& h, double Xn) {
    k1 = F_At(F, x, y);
    const Extended y_new = RK3_Y(F, x, y, h, k1, k2, k3);
    x = x + h;
    y = y_new;
    return step_rules::One_Step_End(x, h, Xn);
}

// The automatic routines always accept the full step. Their k's are those of
// one step of half the length from the same point; its k1 is f at that same
// point, so the full step's k1 serves for both.
bool RK2_Auto_Step(const std::string& F, Extended& k1, Extended& k2, Extended& x, Extended& y,
                   double& h, double Xn, double eps) {
    const Extended xs = x;
    const Extended ys = y;
    const Extended f0 = F_At(F, xs, ys);
    Extended full_k2;
    const Extended y_full = Heun_Y(F, xs, ys, h, f0, full_k2);
    x = xs + h;
    y = y_full;

    const Extended g = Extended(h) / 2;
    k1 = f0;
    const Extended y_half = Heun_Y(F, xs, ys, g, k1, k2);
    Adapt_Step(Abs(y_half - y), h, eps);
    return step_rules::One_Step_End(x, h, Xn);
}

bool RK3_Auto_Step(const std::string& F, Extended& k1, Extended& k2, Extended& k3, Extended& x,
                   Extended& y, double& h, double Xn, double eps) {
    const Extended xs = x;
    const Extended ys = y;
    const Extended f0 = F_At(F, xs, ys);
    Extended full_k2, full_k3;
    const Extended y_full = RK3_Y(F, xs, ys, h, f0, full_k2, full_k3);
    x = xs + h;
    y = y_full;

    const Extended g = Extended(h) / 2;
    k1 = f0;
    const Extended y_half = RK3_Y(F, xs, ys, g, k1, k2, k3);
    Adapt_Step(Abs(y_half - y), h, eps);
    return step_rules::One_Step_End(x, h, Xn);
}
