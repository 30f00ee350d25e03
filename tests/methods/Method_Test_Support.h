#pragma once

// Shared pieces of the method tests: f at an extended point as the routines
// see it, and every step routine behind one signature so that a table of cases
// can run over all of them.

#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "formula/Func_Value.h"
#include "methods/Mathematics.h"

// f as a step routine evaluates it: both coordinates rounded to double.
inline Extended F_Of(const std::string& F, Extended x, Extended y) {
    return Func_Value(F, To_Double(x), To_Double(y));
}

inline std::string Text_Of(Extended v) {
    std::ostringstream os;
    os << std::setprecision(21) << v.Value();
    return os.str();
}

// Exact comparison of extended values with a readable failure.
#define EXPECT_SAME(expected, actual) \
    EXPECT_EQ(Text_Of(expected), Text_Of(actual)) << "bits differ: " #actual

// One step of any routine from (x, y) with h, Xn and eps.
using Step_Call = std::function<bool(const std::string& F, Extended& x, Extended& y, double& h,
                                     double Xn, double eps)>;

struct Step_Routine {
    const char* name;
    Step_Call step;
    bool tolerant_end;  // ends within eps/100 of Xn (multistep and Euler)
};

// A flat history at (x, y): with an f that ignores x, every point is the newest.
inline void Flat_History(Extended x, Extended y) { Adams_History = {x, y, x, y, x, y}; }

inline std::vector<Step_Routine> All_Step_Routines() {
    auto rk = [](auto routine) {
        return [routine](const std::string& F, Extended& x, Extended& y, double& h, double Xn,
                         double) {
            Extended k1, k2;
            return routine(F, k1, k2, x, y, h, Xn);
        };
    };
    auto rk_auto = [](auto routine) {
        return [routine](const std::string& F, Extended& x, Extended& y, double& h, double Xn,
                         double eps) {
            Extended k1, k2;
            return routine(F, k1, k2, x, y, h, Xn, eps);
        };
    };
    auto rk3 = [](const std::string& F, Extended& x, Extended& y, double& h, double Xn, double) {
        Extended k1, k2, k3;
        return RK3_Step(F, k1, k2, k3, x, y, h, Xn);
    };
    auto rk3_auto = [](const std::string& F, Extended& x, Extended& y, double& h, double Xn,
                       double eps) {
        Extended k1, k2, k3;
        return RK3_Auto_Step(F, k1, k2, k3, x, y, h, Xn, eps);
    };
    auto adams = [](auto routine) {
        return [routine](const std::string& F, Extended& x, Extended& y, double& h, double Xn,
                         double eps) {
            Flat_History(x, y);
            Extended fxy;
            return routine(F, x, y, h, fxy, Xn, eps);
        };
    };
    auto pk = [](auto routine) {
        return [routine](const std::string& F, Extended& x, Extended& y, double& h, double Xn,
                         double eps) {
            Flat_History(x, y);
            return routine(F, x, y, h, Xn, eps);
        };
    };
    auto eiler = [](std::uint8_t count) {
        return [count](const std::string& F, Extended& x, Extended& y, double& h, double Xn,
                       double eps) { return Eiler_Step(F, x, y, h, Xn, eps, count); };
    };
    return {
        {"RK2_Step", rk(RK2_Step), false},
        {"RK2_Auto_Step", rk_auto(RK2_Auto_Step), false},
        {"RK3_Step", rk3, false},
        {"RK3_Auto_Step", rk3_auto, false},
        {"Adams2_Step", adams(Adams2_Step), true},
        {"Adams2_Auto_Step", adams(Adams2_Auto_Step), true},
        {"Adams3_Step", adams(Adams3_Step), true},
        {"Adams3_Auto_Step", adams(Adams3_Auto_Step), true},
        {"PK2_Step", pk(PK2_Step), true},
        {"PK2_Auto_Step", pk(PK2_Auto_Step), true},
        {"PK3_Step", pk(PK3_Step), true},
        {"PK3_Auto_Step", pk(PK3_Auto_Step), true},
        {"Eiler_Step count 0", eiler(0), true},
        {"Eiler_Step count 2", eiler(2), true},
    };
}

inline Step_Routine Routine_Named(const std::string& name) {
    for (const Step_Routine& r : All_Step_Routines())
        if (name == r.name) return r;
    ADD_FAILURE() << "no routine " << name;
    return All_Step_Routines().front();
}
