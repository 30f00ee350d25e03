// The rules by which a step follows from the precision eps: the dialogs' steps
// of each method and order, and the comparison's.

#include <gtest/gtest.h>

#include <cstring>

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "runs/Method_Table.h"
#include "runs/Step_Rule.h"

namespace {

bool Same(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

const double Precisions[] = {1e-6, 0.5, 1, 3e-5, 1e-12, 2.5e-300, 0};

TEST(Step_Rule, EachRuleIsItsPowerOfEps) {
    for (const double eps : Precisions) {
        SCOPED_TRACE(eps);
        const Extended e = eps;
        // As the dialogs have always written them: the third with both
        // operands extended, the half as the general power function's.
        EXPECT_TRUE(Same(Step_From_Eps(Step_Rule::Sqrt_Eps, eps), Sqrt(e)));
        EXPECT_TRUE(Same(Step_From_Eps(Step_Rule::Cbrt_Eps, eps),
                         Power(e, Extended(1.0L) / Extended(3.0L))));
        EXPECT_TRUE(Same(Step_From_Eps(Step_Rule::Half_Power_Eps, eps), Power(e, Extended(0.5L))));
        EXPECT_TRUE(Same(Step_From_Eps(Step_Rule::Hundredth, eps), Extended(0.01)));
        EXPECT_TRUE(Same(Step_From_Eps(Step_Rule::Thousandth, eps), Extended(0.001)));
        for (const Step_Rule rule : {Step_Rule::Sqrt_Eps, Step_Rule::Cbrt_Eps,
                                     Step_Rule::Half_Power_Eps, Step_Rule::Hundredth})
            EXPECT_EQ(Rule_Step(rule, eps, 7),
                      static_cast<double>(Step_From_Eps(rule, eps).Value()));
        EXPECT_EQ(Rule_Step(Step_Rule::Unchanged, eps, 7), 7.0);
    }
    // The power 0.5 is not the square root to the last bit.
    EXPECT_FALSE(Same(Step_From_Eps(Step_Rule::Sqrt_Eps, 1e-6),
                      Step_From_Eps(Step_Rule::Half_Power_Eps, 1e-6)));
    EXPECT_THROW(Step_From_Eps(Step_Rule::Sqrt_Eps, -1), EInvalidOp);
    EXPECT_THROW(Rule_Step(Step_Rule::Cbrt_Eps, -1, 7), EInvalidOp);
}

TEST(Step_Rule, TheDialogsStepOfEachMethodAndOrder) {
    struct Dialog_Case {
        Table_Kind kind;
        Step_Rule order_2, order_3;
    };
    // Improved Euler: eps to the power 0.5 for order 3, not the power one third.
    const Dialog_Case cases[] = {
        {Table_Kind::RK, Step_Rule::Sqrt_Eps, Step_Rule::Cbrt_Eps},
        {Table_Kind::Adams, Step_Rule::Sqrt_Eps, Step_Rule::Cbrt_Eps},
        {Table_Kind::Adams_PK, Step_Rule::Sqrt_Eps, Step_Rule::Cbrt_Eps},
        {Table_Kind::Eiler, Step_Rule::Sqrt_Eps, Step_Rule::Half_Power_Eps},
    };
    for (const Dialog_Case& c : cases) {
        const Method& m = Method_Of(c.kind);
        SCOPED_TRACE(m.Name);
        EXPECT_EQ(m.Order(2).Default_Step, c.order_2);
        EXPECT_EQ(m.Order(3).Default_Step, c.order_3);
        for (const double eps : Precisions) {
            EXPECT_TRUE(Same(Default_Step(m, 2, eps), Step_From_Eps(c.order_2, eps)));
            EXPECT_TRUE(Same(Default_Step(m, 3, eps), Step_From_Eps(c.order_3, eps)));
        }
    }
    // What the box shows for eps = 0,000001.
    const char saved = Decimal_Separator();
    Set_Decimal_Separator(',');
    EXPECT_EQ(FloatToStr(Default_Step(Method_Of(Table_Kind::RK), 2, 1e-6)), "0,001");
    EXPECT_EQ(FloatToStr(Default_Step(Method_Of(Table_Kind::RK), 3, 1e-6)), "0,01");
    EXPECT_EQ(FloatToStr(Default_Step(Method_Of(Table_Kind::Eiler), 3, 1e-6)), "0,001");
    Set_Decimal_Separator(saved);
}

}  // namespace
