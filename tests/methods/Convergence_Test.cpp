// Order of every constant-step method on y' = 2x - 3y, y(0) = 1 over [0, 1]:
// halving h divides the error at the end by about 2^order.

#include <cmath>

#include "Method_Test_Support.h"

namespace {

// Integrates one test equation with each method at successively halved steps and turns the ratio
// of end errors into an observed order. The Run_ functions share one signature, so a table can
// drive them; each wraps its step routine in a lambda that Run_Steps repeats until the routine
// reports the end. The multistep runs must call their start first, because it fills the shared
// Adams_History that the steps read.
const std::string F = "2 * x - 3 * y";

double Exact(double x) { return 2 * x / 3 - 2.0 / 9 + 11.0 / 9 * std::exp(-3 * x); }

// A whole run from (0, 1) to 1; returns the error at the point where it ended.
using Run = double (*)(double h);

// The error is taken at the x really reached, since a multistep or Euler run may stop up to
// Eps/100 short of 1.
double Finish(Extended x, Extended y) {
    return std::fabs(static_cast<double>(y.Value()) - Exact(static_cast<double>(x.Value())));
}

constexpr double Eps = 1e-12;  // only the end tolerance of the multistep runs

// The empty body is enough: step advances x and y by reference and may shorten this local h for
// the last step.
template <class Step>
double Run_Steps(Extended x, Extended y, double h, Step step) {
    while (step(x, y, h)) {
    }
    return Finish(x, y);
}

double Run_RK2(double h) {
    Extended k1, k2;
    return Run_Steps(0, 1, h, [&](Extended& x, Extended& y, double& s) {
        return RK2_Step(F, k1, k2, x, y, s, 1);
    });
}
double Run_RK3(double h) {
    Extended k1, k2, k3;
    return Run_Steps(0, 1, h, [&](Extended& x, Extended& y, double& s) {
        return RK3_Step(F, k1, k2, k3, x, y, s, 1);
    });
}
double Run_Adams2(double h) {
    Extended x = 0, y = 1, fxy;
    Adams2_Start(F, x, y, h, fxy);
    return Run_Steps(x, y, h, [&](Extended& px, Extended& py, double& s) {
        return Adams2_Step(F, px, py, s, fxy, 1, Eps);
    });
}
double Run_Adams3(double h) {
    Extended x = 0, y = 1, fxy;
    Adams3_Start(F, x, y, h);
    return Run_Steps(x, y, h, [&](Extended& px, Extended& py, double& s) {
        return Adams3_Step(F, px, py, s, fxy, 1, Eps);
    });
}
double Run_PK2(double h) {
    Extended x = 0, y = 1;
    PK2_Start(F, x, y, h);
    return Run_Steps(x, y, h, [&](Extended& px, Extended& py, double& s) {
        return PK2_Step(F, px, py, s, 1, Eps);
    });
}
// The start has already moved x and y two steps on, so stepping resumes from the third point.
double Run_PK3(double h) {
    Extended x = 0, y = 1, x1, y1;
    PK3_Start(F, x1, y1, x, y, h);
    return Run_Steps(x, y, h, [&](Extended& px, Extended& py, double& s) {
        return PK3_Step(F, px, py, s, 1, Eps);
    });
}
template <std::uint8_t count>
double Run_Eiler(double h) {
    return Run_Steps(0, 1, h, [&](Extended& x, Extended& y, double& s) {
        return Eiler_Step(F, x, y, s, 1, Eps, count);
    });
}

struct Method {
    const char* name;
    Run run;
    double low, high;  // band of the observed order
};

TEST(Convergence, ObservedOrderOfEveryConstantStepMethod) {
    const Method methods[] = {
        {"RK2", Run_RK2, 1.9, 2.1},
        {"RK3", Run_RK3, 2.9, 3.1},
        {"Adams2", Run_Adams2, 1.9, 2.1},
        {"Adams3", Run_Adams3, 2.9, 3.1},
        {"PK2", Run_PK2, 1.9, 2.1},
        {"PK3", Run_PK3, 2.9, 3.1},
        {"Euler count 2", Run_Eiler<2>, 1.9, 2.1},
        {"Euler count 3", Run_Eiler<3>, 1.9, 2.1},
    };
    for (const Method& m : methods) {
        double error = m.run(0.02);
        // Halving is exact in binary, so h reaches 0.0025 and gives three comparisons. An error
        // ratio of 4 yields order 2, a ratio of 8 order 3.
        for (double h = 0.01; h >= 0.0025; h /= 2) {
            const double finer = m.run(h);
            const double order = std::log2(error / finer);
            EXPECT_GE(order, m.low) << m.name << " h = " << h;
            EXPECT_LE(order, m.high) << m.name << " h = " << h;
            error = finer;
        }
    }
}

}  // namespace
