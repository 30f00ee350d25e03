// The exact solution Y(x): which texts are taken, which are refused and with
// what message, the value at a point, and the check that it passes through
// the starting point.

#include <gtest/gtest.h>

#include <string>

#include "../support/Small_Stack.h"
#include "formula/Formula.h"
#include "formula/Parsing.h"
#include "platform/Numbers.h"
#include "problem/Exact_Solution.h"

namespace {

class Exact_Solution_Test : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = Exact_Solution;
        Exact_Solution.clear();
    }
    void TearDown() override {
        Exact_Solution = saved_;
        Set_Decimal_Separator('.');
    }

private:
    std::string saved_;
};

struct Refusal_Case {
    const char* text;
    double x0;
    const char* refusal;  // "" when taken
};

TEST_F(Exact_Solution_Test, RefusesAStandaloneYAndWhatFailsAtX0WithTheEvaluatorsMessage) {
    const std::string y_message = Message_Exact_Depends_On_Y;
    const Refusal_Case cases[] = {
        {"", 0, ""},  // not known
        {"exp(x)", 0, ""},
        {"2 * x / 3 - 2 / 9 + 11 / 9 * exp(-3 * x)", -1, ""},
        {"x^2", -3, ""},
        {"y", 0, Message_Exact_Depends_On_Y},
        {"x * y", 1, Message_Exact_Depends_On_Y},
        {"exp( y )", 0, Message_Exact_Depends_On_Y},
        {"sin(x) + (y)", 0, Message_Exact_Depends_On_Y},
        // A y refused even where Y would fail at x0: the y is the first fault.
        {"1 / x + y", 0, Message_Exact_Depends_On_Y},
        // No variable y: the y joins a word or a number, and the text is read as
        // the evaluator reads it.
        {"day(x)", 0, "Syntax error"},
        {"y1 + x", 0, "Syntax error"},
        {"2y", 0, "Syntax error"},
        // An upper-case Y is never substituted.
        {"Y", 0, "Syntax error"},
        {"1 / x", 0, "Divide by zero"},
        {"1 / x", 1, ""},
        {"sqrt(x - 1)", 0, "Invalid floating operation"},
        {"ln(x)", 0, "Invalid floating operation"},
        {"(x", 0, "Invalid condition (no cramp)"},
        {" ", 0, "Syntax error"},  // blanks are a formula, not the empty text
    };
    for (const Refusal_Case& c : cases) {
        const std::string want = c.refusal;
        EXPECT_EQ(Exact_Solution_Refusal(c.text, c.x0), want) << '"' << c.text << "\" at " << c.x0;
        EXPECT_EQ(Depends_On_Y(c.text), want == y_message) << c.text;
    }
}

TEST_F(Exact_Solution_Test, YGluedToTheDecimalSeparatorIsPartOfANumber) {
    Set_Decimal_Separator(',');
    EXPECT_FALSE(Depends_On_Y("2,y"));
    EXPECT_FALSE(Depends_On_Y("2.y"));
    Set_Decimal_Separator('.');
    EXPECT_TRUE(Depends_On_Y("2,y"));
}

TEST_F(Exact_Solution_Test, StoresOnlyWhatIsTaken) {
    std::string message;
    ASSERT_TRUE(Set_Exact_Solution("exp(x)", 0, message));
    EXPECT_EQ(message, "");
    EXPECT_EQ(Exact_Solution, "exp(x)");
    EXPECT_TRUE(Exact_Solution_Known());

    EXPECT_FALSE(Set_Exact_Solution("x + y", 0, message));
    EXPECT_EQ(message, Message_Exact_Depends_On_Y);
    EXPECT_FALSE(Set_Exact_Solution("1 / x", 0, message));
    EXPECT_EQ(message, "Divide by zero");
    EXPECT_EQ(Exact_Solution, "exp(x)");

    ASSERT_TRUE(Set_Exact_Solution("", 0, message));
    EXPECT_FALSE(Exact_Solution_Known());
}

// x goes in as it does for f: the text of the double, negative values as one
// operand; the value is extended.
TEST_F(Exact_Solution_Test, ValueIsTheFormulaWithXSubstitutedAsForF) {
    const char* texts[] = {"exp(x)", "x^2 - 3 * x", "1 / (1 + 9 * exp(0 - x))", "tan(x) * 1000"};
    for (const char* text : texts)
        for (double x : {0.0, 0.1, -0.5, 2.0, -3.25, 1e-7}) {
            const Extended want = Formula_XY(text, 'x', 'y', x, 0);
            EXPECT_EQ(Exact_Value(text, x).Value(), want.Value()) << text << " at " << x;
        }
    // Extended, not double: e^1 to all 64 bits.
    EXPECT_EQ(Exact_Value("exp(x)", 1).Value(), expl(1.0L));
    EXPECT_EQ(Exact_Value("x^2", -3).Value(), 9.0L);
    EXPECT_THROW(Exact_Value("sqrt(x)", -1), Error);
}

struct Start_Case {
    const char* text;
    double x0, y0;
    bool misses;
};

TEST_F(Exact_Solution_Test, MissesTheStartBeyondOneBillionthOfMaxOneAndY0) {
    const Start_Case cases[] = {
        {"exp(x)", 0, 1, false},
        {"exp(x)", 0, 1 + 0.9e-9, false},
        {"exp(x)", 0, 1 + 1.1e-9, true},
        {"exp(x)", 0, 1 - 1.1e-9, true},
        {"x", 0, 0.9e-9, false},  // below |y0| = 1 the bound is 1e-9 itself
        {"x", 0, 1.1e-9, true},
        {"1000000 + x", 0, 1000000 + 0.9e-3, false},  // 1e-9 of |y0|
        {"1000000 + x", 0, 1000000 + 1.1e-3, true},
        {"2 * x / 3 - 2 / 9 + 11 / 9 * exp(-3 * x)", 0, 1, false},
        {"2 * x / 3 - 2 / 9 + 11 / 9 * exp(-3 * x)", 0, 2, true},
        {"1 / x", 0, 1, true},  // no value at x0 at all
        {"exp(x)", 800, 1, true},  // beyond the double range, still compared
    };
    for (const Start_Case& c : cases)
        EXPECT_EQ(Exact_Misses_Start(c.text, c.x0, c.y0), c.misses)
            << c.text << " at " << c.x0 << ", y0 = " << c.y0;
}

// Y(x) is read as f is: at the nesting limit it has its value, one level more
// is refused with the evaluator's message, on a thread with a small stack.
// Each level of 2-1/2^-ABS( keeps all that one level can keep waiting; from 0
// inside, the levels give 1, 0, 1, 0, ...
TEST_F(Exact_Solution_Test, ReadsTheNestingLimitOnASmallStack) {
    const auto nested = [](int levels) {
        std::string text;
        for (int i = 0; i < levels; ++i) text += "2-1/2^-ABS(";
        return text + "x" + std::string(static_cast<std::size_t>(levels), ')');
    };
    const std::string at_limit = nested(Max_Nesting);
    const std::string past_limit = nested(Max_Nesting + 1);
    std::string refusal_at_limit;
    std::string refusal_past_limit;
    long double value = -1;
    bool misses_start = true;
    test_support::Run_On_Stack(test_support::Small_Stack_Bytes, [&] {
        refusal_at_limit = Exact_Solution_Refusal(at_limit, 0);
        value = Exact_Value(at_limit, 0).Value();
        misses_start = Exact_Misses_Start(at_limit, 0, 0);
        refusal_past_limit = Exact_Solution_Refusal(past_limit, 0);
    });
    EXPECT_EQ(refusal_at_limit, "");
    EXPECT_EQ(value, 0.0L);
    EXPECT_FALSE(misses_start);
    EXPECT_EQ(refusal_past_limit, "Formula nested too deeply");
}

}  // namespace
