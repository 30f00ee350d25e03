// Deep nesting of parentheses and function calls ends in a value or in
// EFormula_Too_Deep, never in a stack overflow.

#include <string>

#include "Formula_Test_Support.h"
#include "formula/Func_Value.h"

namespace {

std::string Nested(int levels, const std::string& open, const std::string& inner) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += inner;
    text += std::string(static_cast<std::size_t>(levels), ')');
    return text;
}

TEST(Nesting, DeepButBoundedFormulasHaveValues) {
    EXPECT_EQ(Evaluated(Nested(1000, "(", "1")).value, 1.0L);
    EXPECT_EQ(Evaluated(Nested(Max_Nesting, "(", "2")).value, 2.0L);
    EXPECT_EQ(Evaluated(Nested(1000, "SIN(", "0")).value, 0.0L);
    EXPECT_EQ(Evaluated(Nested(1000, "1+(", "1")).value, 1001.0L);
    // A sign before each parenthesis or function adds no level of its own.
    EXPECT_EQ(Evaluated(Nested(Max_Nesting, "-(", "1")).value, 1.0L);
    EXPECT_EQ(Evaluated(Nested(Max_Nesting - 1, "-(", "-1")).value, 1.0L);
    EXPECT_EQ(Evaluated(Nested(Max_Nesting, "-SIN(", "0")).value, 0.0L);
    // Functions and parentheses count alike.
    EXPECT_EQ(
        Evaluated(Nested(Max_Nesting / 2, "ABS((", "-1") + std::string(Max_Nesting / 2, ')')).value,
        1.0L);
}

TEST(Nesting, BeyondTheLimitIsRefused) {
    struct Case {
        std::string text;
        const char* what;
    };
    const Case cases[] = {
        {Nested(Max_Nesting + 1, "(", "1"), "one level too deep"},
        {Nested(50'000, "(", "1"), "100,000 characters of parentheses"},
        {Nested(3000, "SIN(", "1"), "nested functions"},
        {Nested(Max_Nesting + 1, "-(", "1"), "signed parentheses"},
        {Nested(50'000, "1+-(", "1"), "signed parentheses after a sum"},
        // The nesting error is no fault of a divisor and passes its guard.
        {Nested(3000, "1/(", "1"), "nested divisors"},
        {Nested(3000, "1/SQRT(", "1"), "functions in divisors"},
    };
    for (const Case& c : cases) EXPECT_EQ(Evaluated(c.text).error, Too_Deep) << c.what;
}

TEST(Nesting, FuncValueRefusesTooDeepFormulas) {
    const std::string formula = Nested(50'000, "(", "x*y");
    EXPECT_EQ(Outcome_Of([&] { return Func_Value(formula, 1, 2); }).error, Too_Deep);
    EXPECT_EQ(static_cast<long double>(Func_Value(Nested(1000, "(", "x*y"), 3, 2)), 6.0L);
}

}  // namespace
