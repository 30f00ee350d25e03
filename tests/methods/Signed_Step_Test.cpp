// The automatic order-3 Runge-Kutta step taken backward: why RK3_Auto_Step
// alone cannot walk backward, and that the signed step walks backward exactly
// as RK3_Auto_Step walks the mirrored problem forward.

#include "Method_Test_Support.h"
#include "methods/Signed_Step.h"

namespace {

constexpr double Eps = 1e-6;

// The end rule of RK3_Auto_Step assumes x < Xn: toward an Xn below x it takes
// the whole rest as its next step and ends after the first one.
TEST(Signed_Step, AutoStepAloneEndsABackwardWalkAtOnce) {
    Extended k1, k2, k3, x = 0.5L, y = 1;
    double h = -0.01;
    EXPECT_FALSE(RK3_Auto_Step("2 * x - 3 * y", k1, k2, k3, x, y, h, -1, Eps));
    EXPECT_NEAR(h, -1 - static_cast<double>(x.Value()), 1e-15);
}

// y' = f(x, y) backward from x* to a is y' = g(t, y) = -f(-t, y) forward from
// -x* to -a. With rounding symmetric in the sign, every value agrees to the
// bit: x mirrored, y, h, the stage values and the flag.
TEST(Signed_Step, BackwardIsTheMirroredForwardWalkBitForBit) {
    struct Mirror {
        const char* f;
        const char* g;  // -f(-t, y)
        double x_star, y_star, a;
    };
    const Mirror cases[] = {
        {"2 * x - 3 * y", "2 * x + 3 * y", 0.5, 1, -0.25},
        {"x * y", "x * y", 1, 0.5, -2},
        {"sin(x) - y * y", "sin(x) + y * y", 2, -0.25, 0.1},
    };
    for (const Mirror& c : cases) {
        SCOPED_TRACE(c.f);
        Extended bk1, bk2, bk3, bx = c.x_star, by = c.y_star;
        Extended fk1, fk2, fk3, fx = -c.x_star, fy = c.y_star;
        double bh = -0.01, fh = 0.01;
        bool back_on = true, forward_on = true;
        int steps = 0;
        while (back_on && steps < 100000) {
            back_on = RK3_Signed_Auto_Step(c.f, bk1, bk2, bk3, bx, by, bh, c.a, Eps);
            forward_on = RK3_Auto_Step(c.g, fk1, fk2, fk3, fx, fy, fh, -c.a, Eps);
            ++steps;
            ASSERT_EQ(back_on, forward_on) << "step " << steps;
            EXPECT_SAME(-fx, bx);
            EXPECT_SAME(fy, by);
            ASSERT_EQ(bh, -fh) << "step " << steps;
            EXPECT_SAME(-fk1, bk1);
            EXPECT_SAME(-fk2, bk2);
            EXPECT_SAME(-fk3, bk3);
        }
        EXPECT_GT(steps, 10);
        EXPECT_FALSE(back_on);
        EXPECT_EQ(bx.Value(), static_cast<long double>(c.a));  // ends on the edge
    }
}

TEST(Signed_Step, ForwardIsTheAutoStepItself) {
    Extended ak1, ak2, ak3, ax = 0, ay = 1;
    Extended sk1, sk2, sk3, sx = 0, sy = 1;
    double ah = 0.3, sh = 0.3;
    bool a_on = true;
    while (a_on) {
        a_on = RK3_Auto_Step("y * cos(x)", ak1, ak2, ak3, ax, ay, ah, 2, Eps);
        ASSERT_EQ(RK3_Signed_Auto_Step("y * cos(x)", sk1, sk2, sk3, sx, sy, sh, 2, Eps), a_on);
        EXPECT_SAME(ax, sx);
        EXPECT_SAME(ay, sy);
        ASSERT_EQ(ah, sh);
    }
}

}  // namespace
