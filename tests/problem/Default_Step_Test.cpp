// The constant step a method's dialog stores: eps to the power 1/order, and
// the improved Euler dialog's square root for either order.

#include "problem/Default_Step.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/Extended.h"

namespace {

TEST(Default_Step, RootOfThePrecisionForTheOrder) {
    for (double eps : {1e-6, 1e-3, 2e-5, 0.5, 1e-12}) {
        const double sqrt_eps = To_Double(Sqrt(Extended(eps)));
        const double cbrt_eps = To_Double(Power(Extended(eps), Extended(1.0L) / 3));
        for (Method_Kind m : {Method_Kind::RK, Method_Kind::Adams, Method_Kind::Adams_PK}) {
            EXPECT_EQ(Default_Step(m, 2, eps), sqrt_eps) << eps;
            EXPECT_EQ(Default_Step(m, 3, eps), cbrt_eps) << eps;
        }
        EXPECT_EQ(Default_Step(Method_Kind::Eiler, 2, eps), sqrt_eps) << eps;
        // The power function, not the square root routine.
        EXPECT_EQ(Default_Step(Method_Kind::Eiler, 3, eps),
                  To_Double(Exp(Extended(0.5L) * Ln(Extended(eps)))))
            << eps;
        EXPECT_NEAR(Default_Step(Method_Kind::Eiler, 3, eps), sqrt_eps, 1e-15 * sqrt_eps);
    }
    EXPECT_NEAR(Default_Step(Method_Kind::RK, 2, 1e-6), 0.001, 1e-18);
    EXPECT_NEAR(Default_Step(Method_Kind::RK, 3, 1e-6), 0.01, 1e-17);
}

TEST(Default_Step, NoStepForAPrecisionOfZeroOrBelow) {
    for (double eps : {0.0, -1e-6})
        for (Method_Kind m : {Method_Kind::RK, Method_Kind::Eiler}) {
            EXPECT_EQ(Default_Step(m, 2, eps), 0);
            EXPECT_EQ(Default_Step(m, 3, eps), 0);
        }
}

// The dialogs show the root before it is rounded; Default_Step is that root
// rounded, for every method and order.
TEST(Default_Step, TheRootInExtendedBeforeRounding) {
    // Read at run time, so that the compiler folds neither side into a
    // constant of its own rounding (MinGW's library differs from it).
    volatile double eps_value = 2e-5;
    const Extended eps = eps_value;
    EXPECT_EQ(Eps_Root_Step(Eps_Root::Square, eps), Sqrt(eps));
    EXPECT_EQ(Eps_Root_Step(Eps_Root::Cube, eps), Power(eps, Extended(1.0L) / 3));
    EXPECT_EQ(Eps_Root_Step(Eps_Root::Half_Power, eps), Power(eps, Extended(0.5L)));
    // Extended digits beyond the double's: the shown root is not the stored step.
    EXPECT_NE(Eps_Root_Step(Eps_Root::Square, eps), Extended(To_Double(Sqrt(eps))));
    for (Method_Kind m :
         {Method_Kind::RK, Method_Kind::Adams, Method_Kind::Adams_PK, Method_Kind::Eiler})
        for (int order : {2, 3})
            EXPECT_EQ(Default_Step(m, order, 2e-5),
                      To_Double(Eps_Root_Step(Eps_Root_Of(m, order), eps)));
    EXPECT_EQ(Eps_Root_Of(Method_Kind::Eiler, 3), Eps_Root::Half_Power);
    EXPECT_EQ(Eps_Root_Of(Method_Kind::Adams_PK, 3), Eps_Root::Cube);
    EXPECT_EQ(Eps_Root_Of(Method_Kind::Eiler, 2), Eps_Root::Square);
}

TEST(Default_Step, ANegativePrecisionHasNoRoot) {
    EXPECT_THROW(Eps_Root_Step(Eps_Root::Square, -1e-6), EInvalidOp);
}

}  // namespace
