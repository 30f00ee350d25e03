#pragma once

// The three formulas every per-call benchmark evaluates, the same formulas as
// long double lambdas (the limit of what any evaluator can reach), and the walk
// of points along which they are evaluated.

#include <cmath>

namespace bench {

struct Bench_Formula {
    const char* Name;
    const char* Text;
    long double (*Native)(long double x, long double y);
};

inline constexpr Bench_Formula Formulas[] = {
    {"F1", "2 * x - 3 * y", [](long double x, long double y) { return 2 * x - 3 * y; }},
    {"F2", "sin(x)*y + x^2",
     [](long double x, long double y) { return std::sin(x) * y + x * x; }},
    {"F3", "exp(-x)*cos(3*x) + y/(1+x*x) - sqrt(abs(y))",
     [](long double x, long double y) {
         return std::exp(-x) * std::cos(3 * x) + y / (1 + x * x) - std::sqrt(std::fabs(y));
     }},
};
inline constexpr int Formula_Count = sizeof(Formulas) / sizeof(Formulas[0]);

// Points as a run meets them: x advances by a step, y drifts and carries all
// its digits, so every call sees fresh numbers (and fresh number texts).
struct Point_Walk {
    double X = 0.1;
    double Y = 1.0;
    void Next() {
        X += 0.001;
        Y = Y * 0.999 + 0.000123;
        if (X > 10) X = 0.1;
    }
};

// The default problem of the main window.
inline constexpr const char* Default_Func = "2 * x - 3 * y";
inline constexpr double Default_X0 = 0;
inline constexpr double Default_Y0 = 1;
inline constexpr double Default_Xn = 2;
inline constexpr double Default_Precision = 0.000001;
inline constexpr double Default_Yn = 1.11414069710481;

}  // namespace bench
