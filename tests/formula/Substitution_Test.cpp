// Putting x and y into a formula: which letters are variables, the text that
// replaces them, f(x, y) through Func_Value, and the agreement of its one-pass
// fast path with the two Replace_Var passes of Formula_XY.

#include <string>
#include <vector>

#include "Formula_Test_Support.h"
#include "formula/Formula.h"
#include "formula/Func_Value.h"

namespace {

long double L(Extended v) { return static_cast<long double>(v); }

using Replace_Var_Test = Both_Separators;
RUN_WITH_BOTH_SEPARATORS(Replace_Var_Test);

TEST_P(Replace_Var_Test, OnlyStandaloneLettersAreReplaced) {
    struct Case {
        const char* text;  // '#' is the decimal separator, in text and result
        char letter;
        long double value;
        const char* result;
    };
    const Case cases[] = {
        {"x", 'x', 3, "3"},
        {"2 * x - 3 * y", 'y', 1, "2 * x - 3 * 1"},
        {"x*x", 'x', 3, "3*3"},
        {"( x )", 'x', 3, "( 3 )"},
        {"exp(x)", 'x', 3, "exp(3)"},
        {"x^2", 'x', -3, "(-3)^2"},
        {"1*x^2", 'x', -3, "1*(-3)^2"},
        {"2*x-3", 'x', -0.5, "2*(-0#5)-3"},
        {"x+y", 'y', 0.00001L, "x+1E-5"},
        {"x+y", 'y', 1.5e-7L, "x+1#5E-7"},
        // Letters glued to a word or a number stay, blanks between or not.
        {"2x", 'x', 0.5, "2x"},
        {"2 x", 'x', 0.5, "2 x"},
        {"xy", 'x', 1, "xy"},
        {"x y", 'y', 2, "x y"},
        {"sin x", 'x', 1, "sin x"},
        {"x_1+a_x", 'x', 1, "x_1+a_x"},
        {"x#5+#x", 'x', 1, "x#5+#x"},
        {"x.5+.x", 'x', 1, "x.5+.x"},
        {"$x+x$", 'x', 1, "$x+x$"},
        {"xx", 'x', 1, "xx"},
        // Upper-case letters are no variables.
        {"X+Y", 'x', 1, "X+Y"},
        {"X+Y", 'y', 1, "X+Y"},
    };
    for (const Case& c : cases) {
        std::string result = "old content";
        Replace_Var(With_Separator(c.text), c.letter, result, c.value);
        EXPECT_EQ(result, With_Separator(c.result)) << c.text << " with " << c.letter;
    }
}

TEST_P(Replace_Var_Test, NumberTextIsFloatToStrs) {
    const long double values[] = {0.1L,     static_cast<long double>(0.1),
                                  1.0L / 3, 123456789012345678.0L,
                                  1e20L,    1e-300L,
                                  0,        -2.25e-7L,
                                  -1.0L / 7};
    for (const long double v : values) {
        const std::string text = FloatToStr(v);
        const std::string expected = v < 0 ? "(" + text + ")" : text;
        std::string result;
        Replace_Var("x", 'x', result, v);
        EXPECT_EQ(result, expected);
    }
}

struct Point_Case {
    const char* formula;
    double x;
    double y;
    Expected expected;
};

// Func_Value and Formula_XY must agree on every case, value or error.
void Check_Both_Paths(const Point_Case& c) {
    const std::string formula = With_Separator(c.formula);
    const std::string what =
        "\"" + formula + "\" at x = " + std::to_string(c.x) + ", y = " + std::to_string(c.y);
    Expect_Outcome(Outcome_Of([&] { return Func_Value(formula, c.x, c.y); }), c.expected,
                   "Func_Value " + what);
    Expect_Outcome(Outcome_Of([&] { return Formula_XY(formula, 'x', 'y', c.x, c.y); }), c.expected,
                   "Formula_XY " + what);
}

using Func_Value_Test = Both_Separators;
RUN_WITH_BOTH_SEPARATORS(Func_Value_Test);

TEST_P(Func_Value_Test, SubstitutedValueStaysOneOperand) {
    const Point_Case cases[] = {
        {"2 * x - 3 * y", 0, 1, -3},
        {"2 * x - 3 * y", -0.5, 1, -4},
        {"x*y", -2, 3, -6},
        {"x^2", -3, 0, 9},
        {"1*x^2", -3, 0, 9},
        {"2*x^2", 3, 0, 18},
        {"y/x^2", 2, 8, 2},
        {"x-y", 2, -1, 3},
        {"-x", -2, 0, 2},
        {"-x", 2, 0, -2},
        {"2*-x", 3, 0, -6},
        // A minus before a negative value is the sign of its parentheses.
        {"2*-x", -3, 0, 6},
        {"(-y)", 0, -1, 1},
        {"x+y", 0, 0.00001, 1e-5L},
        {"x+y", 0, 1.5e-7, 1.5e-7L},
        {"x", -1e-300, 0, -1e-300L},
        {"sqrt(y)", 0, -1, Invalid_Floating},
    };
    for (const Point_Case& c : cases) Check_Both_Paths(c);
}

TEST_P(Func_Value_Test, LettersInsideWordsAreNoVariables) {
    const Point_Case cases[] = {
        {"exp(x)", 3, 0, L(Exp(3))},
        {"EXP(x)", 3, 0, L(Exp(3))},
        {"sin(x)*y + x^2", 1, 2, L(Sin(1) * Extended(2) + Extended(1))},
        {"2x", 0.5, 0, Syntax_Error},
        {"2 x", 0.5, 0, Syntax_Error},
        {"xy", 1, 2, Syntax_Error},
        {"x y", 1, 2, Syntax_Error},
        {"sin x", 1, 0, Syntax_Error},
        {"X+1", 1, 0, Syntax_Error},
        {"Y", 1, 1, Syntax_Error},
        {"x", 1, 0, 1},
    };
    for (const Point_Case& c : cases) Check_Both_Paths(c);
}

TEST_P(Func_Value_Test, ValuesAreTakenToFifteenDigits) {
    const Point_Case cases[] = {
        {"x", 0.1, 0, 0.1L},  // not the double nearest 0.1
        {"y", 0, 1.0 / 3, 0.333333333333333L},
        {"x", 2.0 / 3, 0, 0.666666666666667L},
        {"x", 1e300, 0, 1e300L},
        {"x*x", 1e300, 0, 1e600L},  // beyond double, well inside extended
        {"x+y", 123456789.123456789, -5e-324, 123456789.123457L - 4.94065645841247e-324L},
    };
    for (const Point_Case& c : cases) Check_Both_Paths(c);
}

TEST_P(Func_Value_Test, LongFormulasLeaveTheStackBuffer) {
    // 200 additions of a 15-digit number: the substituted text is thousands of
    // characters long, far past the in-place buffer.
    std::string sum = "x";
    long double expected = 0.123456789012345L;
    for (int i = 1; i < 200; ++i) {
        sum += " + x";
        expected = expected + 0.123456789012345L;
    }
    Check_Both_Paths({sum.c_str(), 0.123456789012345, 0, expected});

    std::string negative = "y";
    long double product = -0.987654321098765L;
    for (int i = 1; i < 80; ++i) {
        negative += "*y";
        product = product * -0.987654321098765L;
    }
    Check_Both_Paths({negative.c_str(), 0, -0.987654321098765, product});

    // Many blanks, few characters kept.
    const std::string padded = std::string(2000, ' ') + "2 * x - 3 * y" + std::string(2000, '\t');
    Check_Both_Paths({padded.c_str(), 1, 1, -1});
    Check_Both_Paths({(std::string(600, '(') + "x" + std::string(600, ')')).c_str(), -2, 0, -2});
}

TEST(Func_Value, LeavesNoStateBehind) {
    // Errors in one call do not leak into the next.
    const std::string f = "1/(x-1)";
    EXPECT_EQ(Outcome_Of([&] { return Func_Value(f, 1, 0); }).error, Divide_By_Zero);
    EXPECT_EQ(L(Func_Value(f, 2, 0)), 1.0L);
    EXPECT_EQ(f, "1/(x-1)");
}

}  // namespace
