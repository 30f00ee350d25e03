// The end of the interval, for every step routine: when h is shortened, when it
// is left alone, the eps/100 tolerance of the multistep and Euler routines, and
// the step taken past Xn. f ≡ 0 keeps y still, so only x and h move.

#include "Method_Test_Support.h"

namespace {

// eps/100 is exactly 2^-10 here, so the tolerance can be met to the bit.
constexpr double Eps = 0.09765625;
constexpr double Tolerance = 0.0009765625;

struct End_Case {
    const char* what;
    double x, h, Xn;
    double x_after, h_after;
    bool flag_rk, flag_tolerant;
};

const End_Case End_Cases[] = {
    {"far from the end", 0, 0.25, 1, 0.25, 0.25, true, true},
    {"Xn - x equal to h keeps h", 0, 0.5, 1, 0.5, 0.5, true, true},
    {"the step to the end is shortened", 0, 0.375, 0.5, 0.375, 0.125, true, true},
    {"the last step ends on Xn", 0.5, 0.5, 1, 1, 0, false, false},
    {"x at Xn on entry: a step is still taken", 1, 0.25, 1, 1.25, -0.25, false, false},
    {"x beyond Xn on entry", 2, 0.25, 1, 2.25, -1.25, false, false},
    {"within eps/100: ends short of Xn", 0, 0.5, 0.5 + Tolerance, 0.5, Tolerance, true, false},
    {"just beyond eps/100 goes on", 0, 0.5, 0.5 + 2 * Tolerance, 0.5, 2 * Tolerance, true, true},
};

TEST(End_Of_Interval, EveryRoutineOnEveryCase) {
    for (const Step_Routine& routine : All_Step_Routines()) {
        for (const End_Case& c : End_Cases) {
            SCOPED_TRACE(std::string(routine.name) + ": " + c.what);
            Extended x = c.x;
            Extended y = 1;
            double h = c.h;
            const bool flag = routine.step("0", x, y, h, c.Xn, Eps);
            EXPECT_SAME(Extended(c.x_after), x);
            EXPECT_SAME(Extended(1), y);
            // The automatic routines may grow h first; the end rule cuts it the same.
            if (c.h_after != c.h) {
                EXPECT_EQ(c.h_after, h);
            }
            EXPECT_EQ(routine.tolerant_end ? c.flag_tolerant : c.flag_rk, flag);
        }
    }
}

// The constant-step routines leave h alone away from the end.
TEST(End_Of_Interval, ConstantStepKeepsH) {
    for (const Step_Routine& routine : All_Step_Routines()) {
        if (std::string(routine.name).find("Auto") != std::string::npos) continue;
        SCOPED_TRACE(routine.name);
        for (const End_Case& c : End_Cases) {
            if (c.h_after != c.h) continue;
            Extended x = c.x, y = 1;
            double h = c.h;
            routine.step("0", x, y, h, c.Xn, Eps);
            EXPECT_EQ(c.h, h) << c.what;
        }
    }
}

// A run of Runge-Kutta steps of 0.3 on [0, 1]: the third step ends just under
// 0.9, the fourth is the remainder and ends on 1.
TEST(End_Of_Interval, RungeKuttaRunTrimsTheLastStep) {
    const Step_Routine routines[] = {Routine_Named("RK2_Step"), Routine_Named("RK3_Step")};
    for (const Step_Routine& routine : routines) {
        SCOPED_TRACE(routine.name);
        Extended x = 0, y = 0;
        double h = 0.3;
        for (int step = 1; step <= 2; ++step) EXPECT_TRUE(routine.step("2", x, y, h, 1, 0));
        EXPECT_EQ(0.3, h);
        EXPECT_TRUE(routine.step("2", x, y, h, 1, 0));
        EXPECT_LT(x, Extended(0.9));
        EXPECT_NEAR(0.1, h, 1e-15);
        EXPECT_SAME(Extended(1) - x, Extended(h));
        EXPECT_FALSE(routine.step("2", x, y, h, 1, 0));
        EXPECT_SAME(Extended(1), x);
        EXPECT_EQ(0, h);
    }
}

// Steps of 0.001 on [0, 1]: exactly 1000 steps, the last trimmed by rounding only.
TEST(End_Of_Interval, ThousandStepsEndOnOne) {
    Extended x = 0, y = 0, k1, k2, k3;
    double h = 0.001;
    int steps = 1;
    while (RK3_Step("0", k1, k2, k3, x, y, h, 1)) ++steps;
    EXPECT_EQ(1000, steps);
    EXPECT_SAME(Extended(1), x);
    EXPECT_EQ(0, h);
}

}  // namespace
