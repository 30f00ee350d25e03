// The constant step a dialog stores: the root of eps, rounded to double.

#include "problem/Default_Step.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/Extended.h"

namespace {

TEST(Default_Step, NoStepForAPrecisionOfZeroOrBelow) {
    for (double eps : {0.0, -1e-6})
        for (Eps_Root root : {Eps_Root::Square, Eps_Root::Cube, Eps_Root::Half_Power})
            EXPECT_EQ(Default_Step(root, eps), 0);
}

// The dialogs show the root before it is rounded; Default_Step is that root
// rounded.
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
    for (Eps_Root root : {Eps_Root::Square, Eps_Root::Cube, Eps_Root::Half_Power})
        EXPECT_EQ(Default_Step(root, 2e-5), To_Double(Eps_Root_Step(root, eps)));
}

TEST(Default_Step, ANegativePrecisionHasNoRoot) {
    EXPECT_THROW(Eps_Root_Step(Eps_Root::Square, -1e-6), EInvalidOp);
}

}  // namespace
