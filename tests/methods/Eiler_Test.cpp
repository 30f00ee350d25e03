// Improved Euler: the predictor, the count of corrector passes, and Heun's
// scheme at count 1.

#include <cstdint>
#include <initializer_list>

#include "Method_Test_Support.h"

namespace {

// Rebuilds the Euler step from F_Of and compares it with Eiler_Step bit by bit, then checks two
// special cases: agreement with RK2_Step, and a constant slope that no number of passes may
// disturb.
const std::string F = "2 * x - 3 * y";

TEST(Eiler, CorrectorPassesToTheBit) {
    const Extended xs = 0.125L, ys = 1.1L;
    const double h0 = 0.1;
    for (const std::uint8_t count : std::initializer_list<std::uint8_t>{0, 1, 2, 3, 7}) {
        SCOPED_TRACE(int(count));
        const Extended x_new = xs + h0;
        Extended expected = ys + F_Of(F, xs, ys) * h0;
        // Each pass averages the slopes at both ends, always starting again from ys; count 0
        // leaves the plain Euler predictor.
        for (int pass = 0; pass < count; ++pass)
            expected = ys + ((F_Of(F, x_new, expected) + F_Of(F, xs, ys)) * h0) / 2;

        Extended x = xs, y = ys;
        double h = h0;
        EXPECT_TRUE(Eiler_Step(F, x, y, h, 10, 1e-6, count));
        EXPECT_SAME(x_new, x);
        EXPECT_SAME(expected, y);
        EXPECT_EQ(h0, h);
    }
}

TEST(Eiler, CountOneIsHeun) {
    Extended ex = 0.125L, ey = 1.1L, rx = ex, ry = ey, k1, k2;
    double eh = 0.1, rh = 0.1;
    Eiler_Step(F, ex, ey, eh, 10, 1e-6, 1);
    RK2_Step(F, k1, k2, rx, ry, rh, 10);
    EXPECT_SAME(rx, ex);
    EXPECT_SAME(ry, ey);
}

TEST(Eiler, ConstantSlopeWhateverTheCount) {
    for (const std::uint8_t count : std::initializer_list<std::uint8_t>{0, 1, 2, 3, 255}) {
        Extended x = 0, y = 1;
        double h = 0.25;
        // Every pass gives 1 + ((-2 - 2) * 0.25) / 2 = 0.5, the predictor's own value.
        Eiler_Step("-2", x, y, h, 10, 1e-6, count);
        EXPECT_SAME(Extended(0.5L), y) << int(count);
    }
}

}  // namespace
