// The expression evaluator on texts without variables: grammar and precedence,
// number reading, hexadecimal numbers, constants, every error and where it
// arises, the two guarded steps and the unguarded arithmetic faults.

#include <string>

#include "Formula_Test_Support.h"

namespace {

const long double e = static_cast<long double>(Exp(Extended(1)));
const long double pi = static_cast<long double>(Pi_Value);

using Evaluate_Test = Both_Separators;
RUN_WITH_BOTH_SEPARATORS(Evaluate_Test);

TEST_P(Evaluate_Test, OperatorsAndPrecedence) {
    const Case cases[] = {
        {"2 * 0 - 3 * 1", -3},
        {"1+2*3", 7},
        {"7-2-1", 4},
        {"8/4/2", 1},
        {"2/4*3", 1.5},
        {"1/3", 1.0L / 3.0L},
        {"0#1+0#2", 0.1L + 0.2L},
        // '^' binds tighter than '*' and '/', and chains from left to right.
        {"2*3^2", 18},
        {"8/2^2", 2},
        {"1/2^3", 0.125},
        {"2^3^2", 64},
        {"2^-1", 0.5},
        {"2^10", 1024},
        {"0^0", 1},
        {"(-2)^3", -8},
        {"2^0#5", static_cast<long double>(Power(2, 0.5L))},
        // A leading sign subtracts from 0: -2^2 is 0-4.
        {"-2^2", -4},
        {"-5", -5},
        {"+5", 5},
        {"+-5", -5},
        {"-(2+3)*2", -10},
        // After an operator a sign belongs to the number.
        {"2*-3", -6},
        {"2*+3", 6},
        {"2*-#5", -1},
        {"2*+#5", 1},
        {"2^-2", 0.25},
    };
    for (const Case& c : cases) Check(c);
}

TEST_P(Evaluate_Test, BlanksAndWhereReadingStops) {
    const Case cases[] = {
        {" 1 2 ", 12},
        {"\t2\n*\r3", 6},
        // At the top level ) , < = > end the reading; the rest is not read.
        {"(2)<3", 2},
        {"(1)=5", 1},
        {"(1)>*/", 1},
        {"(1),2", 1},
        {"1)+(2", 1},
    };
    for (const Case& c : cases) Check(c);
    // A NUL inside the text is a blank like any other control character.
    Expect_Outcome(Evaluated(std::string("1\0+2", 4)), 3, "1 NUL +2");
}

TEST_P(Evaluate_Test, DecimalNumbers) {
    // Long literals, read as they stand and rewritten (".5E2" is "0.5E2").
    const std::string tiny = "0#" + std::string(200, '0') + "1";
    const std::string tiny_rewritten = "#" + std::string(200, '0') + "1E2";
    const Case cases[] = {
        {"2#5", 2.5},
        {"2.5", 2.5},  // '.' is a point whatever the separator
        {"#5", 0.5},
        {".5", 0.5},
        {"-#5", -0.5},
        {"5#", 5},
        {"5.*2", 10},
        {"1#E5", 1e5},
        {"1#e5", 1e5},
        {"#E2", 0},
        {"2e3", 2000},
        {"2E+3", 2000},
        {"2E-3", 0.002L},
        {"1#5E-7", 1.5e-7L},
        {"1E-5", 1e-5L},
        {"007", 7},
        {"0#1", 0.1L},
        {"1234567890123456789012345", 1234567890123456789012345.0L},
        {tiny.c_str(), 1e-201L},
        {tiny_rewritten.c_str(), 1e-199L},
        {"1E4932", 1e4932L},
        {"1E-5000", 0},
        {"2#E-3*1", 0.002L},
    };
    for (const Case& c : cases) Check(c);
}

TEST_P(Evaluate_Test, HexadecimalNumbers) {
    const Case cases[] = {
        {"$FF", 255},
        {"$ff", 255},
        {"$0", 0},
        {"$7FFFFFFF", 2147483647},
        {"$FFFFFFFF", -1},
        {"$80000000", -2147483648.0L},
        {"$00000010", 16},
        {"$FF+1", 256},
        {"2*$10", 32},
        {"-$10", -16},
        {"$", Syntax_Error},
        {"$123456789", Syntax_Error},
        {"$FG", Syntax_Error},
        {"$-1", Syntax_Error},
        {"$1#5", Syntax_Error},
        {"$(1)", Syntax_Error},
    };
    for (const Case& c : cases) Check(c);
}

TEST_P(Evaluate_Test, Constants) {
    const Case cases[] = {
        {"pi", pi},
        {"PI", pi},
        {"Pi", pi},
        {"-PI", -pi},
        {"e", e},
        {"E", e},
        {"2*e", 2 * e},
        {"E^2", static_cast<long double>(Power(e, 2))},
        {"PI/2", pi / 2},
        {"2e", Syntax_Error},
        {"2PI", Syntax_Error},
        {"PI2", Syntax_Error},
        {"EE", Syntax_Error},
        {"E(1)", Syntax_Error},
        {"P", Syntax_Error},
    };
    for (const Case& c : cases) Check(c);
    // e is the exponential of 1 itself.
    EXPECT_EQ(Evaluated("E").value, static_cast<long double>(Exp(Extended(1))));
}

TEST_P(Evaluate_Test, SyntaxErrors) {
    const Case cases[] = {
        {"", Syntax_Error},       {"   ", Syntax_Error},
        {"-", Syntax_Error},      {"1+", Syntax_Error},
        {"*2", Syntax_Error},     {"2**3", Syntax_Error},
        {"2^", Syntax_Error},     {"()", Syntax_Error},
        {"(2)3", Syntax_Error},   {"(2)(3)", Syntax_Error},
        {"2(3)", Syntax_Error},   {")1(", Syntax_Error},  // the parenthesis totals agree
        {"1<2", Syntax_Error},                            // a number may not be followed by '<'
        {"(1<2)", Syntax_Error},  {"1=2", Syntax_Error},
        {"2E", Syntax_Error},     {"1#2#3", Syntax_Error},
        {"1E5#", Syntax_Error},   {"2*--3", Syntax_Error},
        {"X+1", Syntax_Error},    {"SIN 1", Syntax_Error},
        {"FOO(1)", Syntax_Error}, {"SINH(1)", Syntax_Error},
        {"_(1)", Syntax_Error},   {"1?", Syntax_Error},
    };
    for (const Case& c : cases) Check(c);
}

TEST_P(Evaluate_Test, UnbalancedParentheses) {
    const Case cases[] = {
        {"(1", No_Cramp},
        {"1)", No_Cramp},
        {"((1)", No_Cramp},
        {"(1))", No_Cramp},
        // The count is checked before anything is read.
        {"1/(1", No_Cramp},
        {"(1+", No_Cramp},
        // A parenthesised expression or an argument that stops before its ')'.
        {"((1)<2)", No_Cramp},
        {"((1)=2)+3", No_Cramp},
        {"SIN((1)<2)", No_Cramp},
    };
    for (const Case& c : cases) Check(c);
}

TEST_P(Evaluate_Test, DivisorIsOneGuardedStep) {
    const Case cases[] = {
        {"1/0", Divide_By_Zero},
        {"0/0", Divide_By_Zero},
        {"1/", Divide_By_Zero},
        {"1/(2+*3)", Divide_By_Zero},
        {"1/SQRT(-1)", Divide_By_Zero},
        {"1/2^SQRT(-1)", Divide_By_Zero},  // the whole divisor power
        {"1/(0^-1)", Divide_By_Zero},
        {"1/1E5000", Divide_By_Zero},
        {"1/(1E3000*1E3000)", Divide_By_Zero},
        {"1E4000/1E-4000", Divide_By_Zero},  // the quotient overflows
        // Outside the divisor nothing is guarded.
        {"SQRT(-1)/2", Invalid_Floating},
        {"1/2*SQRT(-1)", Invalid_Floating},
        {"1/2+(2+*3)", Syntax_Error},
        {"(1E3000*1E3000)/2", Math_Overflow},
        {"6/3", 2},
        {"1/2^3*4", 0.5},
    };
    for (const Case& c : cases) Check(c);
}

TEST_P(Evaluate_Test, FunctionGuardCoversTheValueOnly) {
    const Case cases[] = {
        {"EXP(20000)", Invalid_Floating},  // an overflow inside the function
        {"SQR(1E3000)", Invalid_Floating},
        // The function's own errors pass unchanged.
        {"TAN(2^63)", Divide_By_Zero},
        {"SQRT(-1)", Invalid_Floating},
        // Errors while reading the argument are not the function's.
        {"SIN(1+)", Syntax_Error},
        {"SQRT(1E3000*1E3000)", Math_Overflow},
        {"SQRT((-8)^(1/3))", Math_Invalid},
        {"SQRT(1/0)", Divide_By_Zero},
    };
    for (const Case& c : cases) Check(c);
}

TEST_P(Evaluate_Test, UnguardedArithmeticFaults) {
    const Case cases[] = {
        {"1E4932+1E4932", Math_Overflow},
        {"-1E4932-1E4932", Math_Overflow},
        {"1E3000*1E3000", Math_Overflow},
        {"1E5000", Math_Overflow},  // a literal beyond the extended range
        {"10^5000", Math_Overflow},
        {"(1#5)^100000", Math_Overflow},
        {"(-8)^(1/3)", Math_Invalid},
        {"0^-1", Math_Zero_Divide},
        {"0^(-1#5)", Math_Zero_Divide},
    };
    for (const Case& c : cases) Check(c);
}

TEST(Evaluate_Separator, CommaIsAPointOnlyWhenItIsTheSeparator) {
    Set_Decimal_Separator(',');
    EXPECT_EQ(Evaluated("1,5").value, 1.5L);
    EXPECT_EQ(Evaluated("(1,5)").value, 1.5L);
    Set_Decimal_Separator('.');
    EXPECT_EQ(Evaluated("1,5").error, Syntax_Error);
    EXPECT_EQ(Evaluated("(1,5)").error, Syntax_Error);
    EXPECT_EQ(Evaluated("(1),5").value, 1.0L);
}

// The four messages the evaluator's errors carry, as the user reads them.
TEST(Evaluate_Messages, AreTheEvaluatorsOwnTexts) {
    EXPECT_STREQ(Message_Invalid_Floating_Operation, "Invalid floating operation");
    EXPECT_STREQ(Message_Divide_By_Zero, "Divide by zero");
    EXPECT_STREQ(Message_Invalid_Condition, "Invalid condition (no cramp)");
    EXPECT_STREQ(Message_Syntax_Error, "Syntax error");
    EXPECT_STREQ(ERxParserError(Message_Syntax_Error).what(), "Syntax error");
}

}  // namespace
