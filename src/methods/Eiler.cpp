// Improved Euler: an Euler step predicts, the trapezoidal rule corrects count times.

#include "methods/Eiler.h"

#include "methods/Step_Rules.h"

using step_rules::F_At;

bool Eiler_Step(const std::string& F, Extended& x, Extended& y, double& h, double Xn, double eps,
                std::uint8_t count) {
    const Extended xs = x;
    const Extended ys = y;
    x = xs + h;
    // f at the entry point is the same in every pass.
    const Extended f0 = F_At(F, xs, ys);
    y = ys + f0 * h;
    for (unsigned pass = 0; pass < count; ++pass) y = ys + ((F_At(F, x, y) + f0) * h) / 2;
    return step_rules::Tolerant_End(x, h, Xn, eps);
}
