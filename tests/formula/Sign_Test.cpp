// A sign before a parenthesis, a constant or a function name: it binds as a
// number's sign binds, so that -x means the number -x for every value of x,
// while the texts that were valid before keep their values and a sign before
// another sign stays an error.

#include <cmath>
#include <string>

#include "Formula_Test_Support.h"
#include "formula/Formula.h"
#include "formula/Func_Value.h"

namespace {

const long double e = static_cast<long double>(Exp(Extended(1)));
const long double pi = static_cast<long double>(Pi_Value);

using Sign_Test = Both_Separators;
RUN_WITH_BOTH_SEPARATORS(Sign_Test);

// A value and its text as a number literal ('#' the decimal separator).
struct Value {
    double v;
    const char* text;
};

const Value X_Values[] = {{2.5, "2#5"}, {-2.5, "-2#5"}, {3, "3"},  {-3, "-3"},
                          {0.125, "0#125"}, {-0.125, "-0#125"}, {0, "0"}};
const Value Y_Values[] = {{3, "3"}, {-3, "-3"}, {0.5, "0#5"}, {-0.5, "-0#5"}};

std::string Negated(const std::string& literal) {
    return literal[0] == '-' ? literal.substr(1) : "-" + literal;
}

// The written-out text: {x}, {-x}, {y}, {-y} become signed number literals.
std::string Written(std::string text, const Value& x, const Value& y) {
    const std::pair<std::string, std::string> fills[] = {
        {"{x}", x.text}, {"{-x}", Negated(x.text)}, {"{y}", y.text}, {"{-y}", Negated(y.text)}};
    for (const auto& [mark, literal] : fills)
        for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
            text.replace(at, mark.size(), literal);
    return With_Separator(text);
}

// Both must end alike: the same value (compared exactly) or the same error.
void Expect_Same_Outcome(const Outcome& got, const Outcome& want, const std::string& what) {
    SCOPED_TRACE(what + " with separator '" + Decimal_Separator() + "'");
    ASSERT_EQ(got.ok, want.ok) << got << " vs " << want;
    if (want.ok)
        EXPECT_EQ(got.value, want.value);
    else
        EXPECT_EQ(got.error, want.error);
}

// f(x, y) through both roads equals the formula with the values written out as
// signed literals, for values of both signs: exp(-x) at x = -2.5 is exp(2.5).
TEST_P(Sign_Test, MinusXMeansTheNumberMinusXForEveryValue) {
    struct Row {
        const char* formula;
        const char* written;
    };
    const Row rows[] = {
        {"exp(-x)", "exp({-x})"},
        {"(-x)", "({-x})"},
        {"1+(-x)", "1+({-x})"},
        {"2*(-x)", "2*({-x})"},
        {"2*-x", "2*{-x}"},
        {"exp(-(x))", "exp({-x})"},
        {"(-y)", "({-y})"},
        {"(x^-y)", "({x}^{-y})"},
        {"2^-x", "2^{-x}"},
        {"(-x)^-y", "({-x})^{-y}"},
        {"(-x^2)", "({-x}^2)"},  // the sign binds before '^', as a number's does
        {"x*-y", "{x}*{-y}"},
        {"2/-x", "2/{-x}"},
        {"y+-x", "{y}+{-x}"},
        {"1--x", "1-{-x}"},
        {"sin(-x)*-y", "sin({-x})*{-y}"},
        {"(+x)", "({x})"},
        {"1++y", "1+{y}"},
        // The leading sign of the whole text subtracts from 0, as before.
        {"-x", "{-x}"},
        {"-x^2", "0-{x}^2"},
        {"-y/-x", "{-y}/{-x}"},
        {"-exp(-x)", "-exp({-x})"},
        {"exp(-x)*cos(3*x) + y/(1+x^2)", "exp({-x})*cos(3*{x}) + {y}/(1+{x}^2)"},
    };
    for (const Row& row : rows)
        for (const Value& x : X_Values)
            for (const Value& y : Y_Values) {
                const std::string formula = row.formula;
                const std::string written = Written(row.written, x, y);
                const std::string what = "\"" + formula + "\" at x = " + std::to_string(x.v) +
                                         ", y = " + std::to_string(y.v) + " against \"" +
                                         written + "\"";
                const Outcome want = Evaluated(written);
                Expect_Same_Outcome(Outcome_Of([&] { return Func_Value(formula, x.v, y.v); }),
                                    want, "Func_Value " + what);
                Expect_Same_Outcome(
                    Outcome_Of([&] { return Formula_XY(formula, 'x', 'y', x.v, y.v); }), want,
                    "Formula_XY " + what);
            }
}

// Texts that failed before and now have a value.
TEST_P(Sign_Test, ASignMayStandBeforeAParenthesisAConstantOrAFunction) {
    const Case cases[] = {
        {"1++sin(2)", static_cast<long double>(Extended(1) + Sin(2))},
        {"(-pi^2)", pi * pi},
        {"(+pi)", pi},
        {"(-PI)", -pi},
        {"(-e)", -e},
        {"2*-E", -2 * e},
        {"(-E-3)", -e - 3},  // E, then minus 3: no exponent after a sign
        {"(-(2)^2)", 4},
        {"(-(2))^3", -8},
        {"(-(1+2)*2)", -6},
        {"2^-(1)", 0.5},
        {"SQRT(-(-4))", 2},
        {"2*-SQRT(4)", -4},
        {"(-SIN(1)^2)", static_cast<long double>(Sin(1) * Sin(1))},
        {"1/-(4)", -0.25},
        {"(-(-(-(1))))", -1},
        {"(+(#5))", 0.5},
        // At the start the text's own sign and the operand's: "+-5" was valid.
        {"-+PI", -pi},
        {"+-(5)", -5},
    };
    for (const Case& c : cases) Check(c);
}

// The signed operand is 0 - v (or 0 + v): a zero stays +0.
TEST_P(Sign_Test, ASignedZeroOperandIsPlusZero) {
    for (const char* text : {"(-(0))", "(+(0))", "(-SIN(0))", "(-(-0))", "(+(-0))", "2*-(0)"}) {
        const Outcome got = Evaluated(text);
        ASSERT_TRUE(got.ok) << text << ": " << got;
        EXPECT_EQ(got.value, 0.0L) << text;
        EXPECT_FALSE(std::signbit(got.value)) << text;
    }
    // A signed number literal is read as before.
    EXPECT_TRUE(std::signbit(Evaluated("(-0)").value));
}

TEST_P(Sign_Test, ASignBeforeASignOrBeforeNothingStaysAnError) {
    const Case cases[] = {
        {"(--1)", Syntax_Error},     {"(-+1)", Syntax_Error},   {"(+-1)", Syntax_Error},
        {"2*--3", Syntax_Error},     {"(- -1)", Syntax_Error},  {"---1", Syntax_Error},
        {"1+-+PI", Syntax_Error},    {"(--(1))", Syntax_Error}, {"(-)", Syntax_Error},
        {"1+-", Syntax_Error},       {"-E5", Syntax_Error},     {"(-$10)", Syntax_Error},
        {"(-SIN 1)", Syntax_Error},  {"(-X)", Syntax_Error},    {"(-FOO(1))", Syntax_Error},
        {"(-2(1))", Syntax_Error},   {"(-(1)(2))", Syntax_Error},
        // The other errors arise where they did.
        {"(-(1)", No_Cramp},         {"(-SIN((1)<2))", No_Cramp},
        {"1/-(0)", Divide_By_Zero},  {"1/-SQRT(-1)", Divide_By_Zero},
        {"(-SQRT(-1))", Invalid_Floating}, {"(-EXP(20000))", Invalid_Floating},
        {"(-(1E3000*1E3000))", Math_Overflow},
    };
    for (const Case& c : cases) Check(c);

    // With a variable the error no longer depends on its sign.
    for (const double x : {1.0, -1.0}) {
        EXPECT_EQ(Outcome_Of([&] { return Func_Value("(--x)", x, 0); }).error, Syntax_Error) << x;
        EXPECT_EQ(Outcome_Of([&] { return Func_Value("2*+-x", x, 0); }).error, Syntax_Error) << x;
    }
}

// Every text that had a value keeps it.
TEST_P(Sign_Test, TextsValidBeforeKeepTheirValues) {
    const Case cases[] = {
        {"-2^2", -4},         {"(-2^2)", 4},      {"-(2)^2", -4},     {"+-5", -5},
        {"--1", 1},           {"-(2+3)*2", -10},  {"-PI", -pi},       {"-pi^2", -(pi * pi)},
        {"2*-3", -6},         {"2*+3", 6},        {"2^-2", 0.25},     {"-#5*2", -1},
        {"(-#5)", -0.5},      {"1-(-2)", 3},      {"2--1", 3},        {"-$10", -16},
        {"-SIN(1)", static_cast<long double>(Extended(0) - Sin(1))},
        {"-E^2", static_cast<long double>(Extended(0) - Power(e, 2))},
    };
    for (const Case& c : cases) Check(c);

    struct Point {
        const char* formula;
        double x, y;
        long double value;
    };
    const Point points[] = {
        {"x^2", -3, 0, 9}, {"-x^2", 3, 0, -9}, {"-x", -2, 0, 2}, {"x-y", 2, -1, 3},
        {"2*-x", 3, 0, -6}, {"2 * x - 3 * y", -0.5, 1, -4},
    };
    for (const Point& p : points)
        EXPECT_EQ(static_cast<long double>(Func_Value(p.formula, p.x, p.y)), p.value) << p.formula;
}

}  // namespace
