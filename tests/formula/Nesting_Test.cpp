// Deep nesting of parentheses and function calls ends in a value or in
// EFormula_Too_Deep, never in a stack overflow: on any thread, whatever the
// build, since every reader keeps its levels in a stack of its own.

#include <string>
#include <vector>

#include "../support/Small_Stack.h"
#include "Formula_Test_Support.h"
#include "formula/Compiled_Formula.h"
#include "formula/Formula.h"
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

// Every road by which a formula text is read, each a fresh reading of the
// text at (x, 0): substituted and evaluated, prepared in one pass and
// evaluated, compiled and run, and Func_Value with its kept program.
struct Reader {
    const char* name;
    Outcome (*read)(const std::string& formula, double x);
};

const Reader Readers[] = {
    {"Formula_XY",
     [](const std::string& formula, double x) {
         return Outcome_Of([&] { return Formula_XY(formula, 'x', 'y', x, 0.0L); });
     }},
    {"Func_Value_By_Text",
     [](const std::string& formula, double x) {
         return Outcome_Of([&] { return Func_Value_By_Text(formula, x, 0); });
     }},
    {"Compiled_Formula",
     [](const std::string& formula, double x) {
         Compiled_Formula program;
         program.Compile(formula);
         if (!program.Modelled() || !program.Set_Variables(x, 0))
             return Outcome{false, 0, "not taken by the compiled form"};
         return Outcome_Of([&] { return program.Run(); });
     }},
    {"Func_Value",
     [](const std::string& formula, double x) {
         return Outcome_Of([&] { return Func_Value(formula, x, 0); });
     }},
};

struct Deep_Case {
    std::string formula;
    double x;
    Expected expected;
    const char* what;
};

// Each level of 2-1/2^-ABS( keeps all that one level can keep waiting: a
// difference, a quotient, a power, a sign and a function. From 0 inside, the
// levels give 1, 0, 1, 0, ... (2 - 1/2^-0 = 1, 2 - 1/2^-1 = 0).
std::vector<Deep_Case> Cases_At_The_Limit() {
    const int limit = Max_Nesting;
    return {
        {Nested(limit, "2-1/2^-ABS(", "x"), 0, 0.0L, "every kind of waiting at each level"},
        {Nested(limit - 1, "2-1/2^-ABS(", "x"), 0, 1.0L, "one level fewer"},
        {Nested(limit + 1, "2-1/2^-ABS(", "x"), 0, Too_Deep, "one level too many"},
        {Nested(limit, "(", "x"), 2, 2.0L, "parentheses"},
        {Nested(limit, "-(", "x"), 1, 1.0L, "signed parentheses"},
        // A negative value is a parenthesis of its own: one level more.
        {Nested(limit, "-(", "x"), -1, Too_Deep, "a negative value at the limit"},
        {Nested(limit - 1, "-(", "x"), -1, 1.0L, "a negative value a level below"},
        {Nested(limit, "1/(", "x"), 2, 2.0L, "divisors"},
        {Nested(limit + 1, "1/(", "x"), 2, Too_Deep, "divisors, one level too many"},
        {Nested(limit, "SIN(", "x"), 0, 0.0L, "functions"},
        {Nested(50'000, "SIN(", "x"), 0, Too_Deep, "100,000 characters of functions"},
        // The first fault, deep inside, and its message as at the top.
        {Nested(limit, "(", "x*"), 1, Syntax_Error, "a syntax error at the bottom"},
        {Nested(limit, "1/(", "x*"), 1, Divide_By_Zero, "a syntax error in a divisor"},
        {Nested(limit, "SQRT(", "x-2") + "/0", 1, Invalid_Floating, "a function's fault"},
    };
}

// At the limit and past it every reader gives the value or the error it gives
// on any stack, on a thread whose stack is a quarter of a Windows thread's.
TEST(Nesting, EveryReaderReadsTheLimitOnASmallStack) {
    const std::vector<Deep_Case> cases = Cases_At_The_Limit();
    std::vector<Outcome> got;
    test_support::Run_On_Stack(test_support::Small_Stack_Bytes, [&] {
        for (const Reader& reader : Readers)
            for (const Deep_Case& c : cases) got.push_back(reader.read(c.formula, c.x));
    });
    std::size_t i = 0;
    for (const Reader& reader : Readers)
        for (const Deep_Case& c : cases)
            Expect_Outcome(got[i++], c.expected, std::string(reader.name) + ": " + c.what);
}

}  // namespace
