// Runge-Kutta steps: the arithmetic of one step, the k values of the automatic
// step, and its doubling and halving thresholds.

#include "Method_Test_Support.h"

#include <functional>
#include <utility>

namespace {

const std::string F = "2 * x - 3 * y";

TEST(Runge_Kutta, OrderTwoStepToTheBit) {
    const Extended x0 = 0.125L, y0 = 1.1L;
    const double h0 = 0.1;
    const Extended k1 = F_Of(F, x0, y0);
    const Extended k2 = F_Of(F, x0 + h0, y0 + k1 * h0);

    Extended x = x0, y = y0, r1, r2;
    double h = h0;
    EXPECT_TRUE(RK2_Step(F, r1, r2, x, y, h, 10));
    EXPECT_SAME(k1, r1);
    EXPECT_SAME(k2, r2);
    EXPECT_SAME(x0 + h0, x);
    EXPECT_SAME(y0 + ((k1 + k2) * h0) / 2, y);
    EXPECT_EQ(h0, h);
}

TEST(Runge_Kutta, OrderThreeStepToTheBit) {
    const Extended x0 = 0.125L, y0 = 1.1L;
    const double h0 = 0.1;
    const Extended h = h0;
    const Extended k1 = F_Of(F, x0, y0);
    const Extended k2 = F_Of(F, x0 + h / 2, y0 + (k1 * h) / 2);
    const Extended k3 = F_Of(F, x0 + h, (y0 - k1 * h) + (2 * h) * k2);

    Extended x = x0, y = y0, r1, r2, r3;
    double step = h0;
    EXPECT_TRUE(RK3_Step(F, r1, r2, r3, x, y, step, 10));
    EXPECT_SAME(k1, r1);
    EXPECT_SAME(k2, r2);
    EXPECT_SAME(k3, r3);
    EXPECT_SAME(x0 + h, x);
    EXPECT_SAME(y0 + ((4 * k2 + k1) + k3) * (h / 6), y);
}

// An overflow inside the order-2 step raises EOverflow as the checked
// operations do, whichever operation of the step meets it, and leaves the
// point where it was (the k's found before it are kept).
TEST(Runge_Kutta, OrderTwoStepOverflowLeavesThePoint) {
    struct Case {
        const char* what;
        double x0, h;
        Extended k1;  // what the step has found when it fails
    };
    const Case cases[] = {
        {"k1 * h of the stage", 11000, 1e200, F_Of("exp(x)", 11000, 1)},
        {"(k1 + k2) * h of the new y", 0, 11354, 1},
    };
    for (const Case& c : cases) {
        Extended x = c.x0, y = 1, k1, k2 = 7;
        double h = c.h;
        EXPECT_THROW(RK2_Step("exp(x)", k1, k2, x, y, h, 1e6), EOverflow) << c.what;
        EXPECT_SAME(c.k1, k1);
        EXPECT_SAME(Extended(c.x0), x);
        EXPECT_SAME(Extended(1), y);
        EXPECT_EQ(c.h, h) << c.what;
    }
}

// A step hands its point to the next with the doubles f takes; a point the
// caller changes in between (another value, the other zero, the value the
// step left with other bits) is taken as it is, and a y beyond the range of
// a double fails the next step as before.
TEST(Runge_Kutta, OrderTwoStepsTakeThePointTheyAreGiven) {
    const auto expected_step = [](Extended x0, Extended y0, double h) {
        const Extended k1 = F_Of(F, x0, y0);
        const Extended k2 = F_Of(F, x0 + h, y0 + k1 * h);
        return std::pair{x0 + h, y0 + ((k1 + k2) * h) / 2};
    };
    const double h0 = 0.1;
    Extended x = 0.125L, y = 1.1L, k1, k2;
    const std::function<void(Extended&, Extended&)> changes[] = {
        [](Extended&, Extended&) {},
        [](Extended&, Extended& b) { b = 2.5L; },
        [](Extended&, Extended& b) { b = -0.0L; },
        [](Extended& a, Extended&) { a = -a; },
        [](Extended&, Extended&) {},
        [](Extended&, Extended& b) { b = 0.0L; },
        [](Extended&, Extended& b) { b = b.Value() + 1e-18L; },  // the same double
        [](Extended&, Extended&) {},
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i](x, y);
        const auto [x1, y1] = expected_step(x, y, h0);
        double h = h0;
        ASSERT_TRUE(RK2_Step(F, k1, k2, x, y, h, 10)) << i;
        EXPECT_SAME(x1, x);
        EXPECT_SAME(y1, y);
    }

    // One variable for both coordinates: each step takes it as it is.
    Extended both = 0.5L;
    for (int i = 0; i < 3; ++i) {
        const Extended k1_want = F_Of(F, both, both);
        const Extended k2_want = F_Of(F, both + h0, both + k1_want * h0);
        const Extended y_want = both + ((k1_want + k2_want) * h0) / 2;
        double h = h0;
        RK2_Step(F, k1, k2, both, both, h, 10);
        EXPECT_SAME(y_want, both);
    }

    // y' = exp(x) from 0 with h = 921: the step ends at y ~ 4.6e402.
    Extended big_x = 0, big_y = 1;
    double h = 921;
    ASSERT_TRUE(RK2_Step("exp(x)", k1, k2, big_x, big_y, h, 1e6));
    EXPECT_GT(big_y.Value(), 1e402L);
    EXPECT_THROW(RK2_Step("exp(x)", k1, k2, big_x, big_y, h, 1e6), EOverflow);
}

// The automatic step keeps the full step's point, but its k's are those of
// one step of half the length from the entry point.
TEST(Runge_Kutta, AutomaticStepShowsTheHalfStepKs) {
    const Extended x0 = 0.125L, y0 = 1.1L;
    const double h0 = 0.1;
    {
        SCOPED_TRACE("order 2");
        Extended fx = x0, fy = y0, f1, f2, hx = x0, hy = y0, h1, h2;
        double fh = h0, hh = h0 / 2;
        RK2_Step(F, f1, f2, fx, fy, fh, 10);
        RK2_Step(F, h1, h2, hx, hy, hh, 10);

        Extended x = x0, y = y0, k1, k2;
        double h = h0;
        RK2_Auto_Step(F, k1, k2, x, y, h, 10, 1e-3);
        EXPECT_SAME(fx, x);
        EXPECT_SAME(fy, y);
        EXPECT_SAME(h1, k1);
        EXPECT_SAME(h2, k2);
        EXPECT_NE(Text_Of(f2), Text_Of(k2));
    }
    {
        SCOPED_TRACE("order 3");
        Extended fx = x0, fy = y0, f1, f2, f3, hx = x0, hy = y0, h1, h2, h3;
        double fh = h0, hh = h0 / 2;
        RK3_Step(F, f1, f2, f3, fx, fy, fh, 10);
        RK3_Step(F, h1, h2, h3, hx, hy, hh, 10);

        Extended x = x0, y = y0, k1, k2, k3;
        double h = h0;
        RK3_Auto_Step(F, k1, k2, k3, x, y, h, 10, 1e-3);
        EXPECT_SAME(fx, x);
        EXPECT_SAME(fy, y);
        EXPECT_SAME(h1, k1);
        EXPECT_SAME(h2, k2);
        EXPECT_SAME(h3, k3);
    }
}

// With f ≡ 2 from y = 0 both orders give y = 2h for the full step and h for
// the half step, exactly when h/6 and h/12 are exact: d = h. h = 0.75 puts d on
// eps/1000 for eps = 750; h = 125/1024 puts it on eps·1000 for eps = 2^-13.
struct Threshold_Case {
    const char* what;
    bool order_3;
    double h, eps, h_after;
};

const Threshold_Case Threshold_Cases[] = {
    {"d = eps/1000 keeps h", false, 0.75, 750, 0.75},
    {"d = eps/1000 keeps h", true, 0.75, 750, 0.75},
    {"d below eps/1000 doubles h", false, 0.75, 751, 1.5},
    {"d below eps/1000 doubles h", true, 0.75, 751, 1.5},
    {"d = eps*1000 keeps h", false, 0.1220703125, 0.0001220703125, 0.1220703125},
    {"d above eps*1000 halves h", false, 0.1220703125, 0.00006103515625, 0.06103515625},
    {"d above eps*1000 halves h", true, 0.75, 0.0007, 0.375},
    {"d between the bounds keeps h", true, 0.75, 0.75, 0.75},
};

TEST(Runge_Kutta, AutomaticStepThresholds) {
    for (const Threshold_Case& c : Threshold_Cases) {
        SCOPED_TRACE(std::string(c.what) + (c.order_3 ? ", order 3" : ", order 2"));
        Extended x = 0, y = 0, k1, k2, k3;
        double h = c.h;
        const bool flag = c.order_3 ? RK3_Auto_Step("2", k1, k2, k3, x, y, h, 100, c.eps)
                                    : RK2_Auto_Step("2", k1, k2, x, y, h, 100, c.eps);
        EXPECT_TRUE(flag);
        EXPECT_SAME(Extended(2) * c.h, y);
        EXPECT_EQ(c.h_after, h);
    }
}

// f ≡ 0: d = 0, so h doubles after every step until the end rule cuts it.
TEST(Runge_Kutta, AutomaticStepDoublesOnZero) {
    Extended x = 0, y = 3, k1, k2;
    double h = 0.125;
    const double expected_h[] = {0.25, 0.5, 0.125};
    for (double expected : expected_h) {
        EXPECT_TRUE(RK2_Auto_Step("0", k1, k2, x, y, h, 1, 1e-6));
        EXPECT_EQ(expected, h);
    }
    EXPECT_FALSE(RK2_Auto_Step("0", k1, k2, x, y, h, 1, 1e-6));
    EXPECT_SAME(Extended(1), x);
    EXPECT_SAME(Extended(3), y);
}

}  // namespace
