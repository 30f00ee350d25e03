// The 18 built-in functions: values, rounding rules, range limits, domain
// errors, and how a name is recognised.

#include <string>

#include "Formula_Test_Support.h"
#include "formula/Functions.h"

namespace {

// The explicit cast turns an Extended result into the plain long double that the expected column
// of a Case is written in.
long double L(Extended v) { return static_cast<long double>(v); }

// Halving a binary floating-point number changes only its exponent, so this adds no rounding to
// that of Pi_Value.
const long double half_pi = L(Pi_Value) / 2;
// One above the largest signed 64-bit integer. As a power of two it is exact in long double.
const long double two_63 = 9223372036854775808.0L;

using Functions_Test = Both_Separators;
// The TEST_P bodies run under each separator, and '#' in their texts stands for the one in force.
// The plain TEST at the end is outside this fixture.
RUN_WITH_BOTH_SEPARATORS(Functions_Test);

// Expected values come from the same platform functions, combined as the formula should combine
// them (LOG(100) as Ln(100) / Ln(10)), so they carry the same rounding. -1E-4000 is far below the
// range of a double but still negative, so SQRT must refuse it. EXP(20000), about 1E8686, is too
// large for an 80-bit long double, while EXP(-20000) underflows quietly to 0.
TEST_P(Functions_Test, Transcendental) {
    const Case cases[] = {
        {"ARCTAN(1)", L(ArcTan(1))},
        {"COS(1)", L(Cos(1))},
        {"SIN(1)", L(Sin(1))},
        {"TAN(1)", L(Sin(1) / Cos(1))},
        {"EXP(1)", L(Exp(1))},
        {"EXP(-1#5)", L(Exp(-1.5L))},
        {"LN(2)", L(Ln(2))},
        {"LN(E)", L(Ln(Exp(1)))},
        {"LOG(100)", L(Ln(100) / Ln(10))},
        {"SQRT(4)", 2},
        {"SQRT(2)", L(Sqrt(2))},
        {"SQRT(0)", 0},
        {"SIN(COS(0))", L(Sin(Cos(0)))},
        // Beyond 2^63 an angle means nothing: SIN and COS give 0, TAN fails.
        {"SIN(2^62)", L(Sin(4611686018427387904.0L))},
        {"SIN(2^63)", 0},
        {"SIN(-2^63)", 0},
        {"COS(2^63)", 0},
        {"COS(-1E30)", 0},
        {"TAN(2^63)", Divide_By_Zero},
        {"TAN(-1E30)", Divide_By_Zero},
        {"LN(0)", Invalid_Floating},
        {"LN(-1)", Invalid_Floating},
        {"LOG(0)", Invalid_Floating},
        {"LOG(-5)", Invalid_Floating},
        {"SQRT(-1)", Invalid_Floating},
        {"SQRT(-1E-4000)", Invalid_Floating},
        {"EXP(20000)", Invalid_Floating},
        {"EXP(-20000)", 0},
    };
    for (const Case& c : cases) Check(c);
}

// The two ends of the domain differ: 1 has a value in both functions, -1 is expected to fail in
// both.
TEST_P(Functions_Test, ArcSinAndArcCos) {
    // The arc sine of 0.5 by way of the arc tangent: 0.5 / sqrt(0.75) gives about 0.5236.
    // ARCCOS(0#5) is then half_pi - r, about 1.0472.
    const long double r = L(ArcTan(0.5L / Sqrt(1 - 0.25L)));
    const Case cases[] = {
        {"ARCSIN(1)", half_pi},
        {"ARCSIN(0)", 0},
        {"ARCSIN(0#5)", r},
        {"ARCSIN(-1)", Invalid_Floating},
        {"ARCSIN(1#5)", Invalid_Floating},
        {"ARCSIN(-2)", Invalid_Floating},
        {"ARCCOS(1)", 0},
        {"ARCCOS(0)", half_pi},
        {"ARCCOS(0#5)", half_pi - r},
        {"ARCCOS(-1)", Invalid_Floating},
        {"ARCCOS(1#5)", Invalid_Floating},
    };
    for (const Case& c : cases) Check(c);
}

// The square of 1E3000 would be 1E6000, past the long double range. SIGN(-1E-4000) would give 0 if
// the value were narrowed to double on the way.
TEST_P(Functions_Test, AlgebraicAndSign) {
    const Case cases[] = {
        {"ABS(-2#5)", 2.5},     {"ABS(3)", 3},       {"ABS(0)", 0},
        {"SQR(3)", 9},          {"SQR(-1#5)", 2.25}, {"SQR(1E3000)", Invalid_Floating},
        {"SIGN(-3)", -1},       {"SIGN(0)", 0},      {"SIGN(2#5)", 1},
        {"SIGN(-1E-4000)", -1},
    };
    for (const Case& c : cases) Check(c);
}

// NOT truncates first and then flips the bits, which gives -n - 1: -2.7 becomes -2 and then 1,
// where rounding to -3 would give 2. FRAC keeps the sign and has no 64-bit limit, as 1E30 shows.
// Its result for -2.7 is written as -2.7L + 2 because the subtraction keeps the rounding error of
// 2.7, which -0.7L lacks.
TEST_P(Functions_Test, WholeNumbers) {
    const Case cases[] = {
        // INT rounds like ROUND, a half to the even neighbour; it does not truncate.
        {"INT(2#5)", 2},
        {"INT(3#5)", 4},
        {"INT(-2#5)", -2},
        {"INT(2#7)", 3},
        {"INT(-2#7)", -3},
        {"ROUND(0#5)", 0},
        {"ROUND(1#5)", 2},
        {"ROUND(2#5)", 2},
        {"ROUND(3#5)", 4},
        {"ROUND(-2#5)", -2},
        {"ROUND(-3#5)", -4},
        {"ROUND(2#4999)", 2},
        {"TRUNC(2#7)", 2},
        {"TRUNC(-2#7)", -2},
        {"FRAC(-2#7)", -2.7L + 2},
        {"FRAC(-2#75)", -0.75},
        {"FRAC(2#75)", 0.75},
        {"FRAC(3)", 0},
        {"FRAC(1E30)", 0},
        {"NOT(5)", -6},
        {"NOT(-2#7)", 1},
        {"NOT(0)", -1},
        {"NOT(-1)", 0},
        // The 64-bit integer range is [-2^63, 2^63 - 1].
        {"TRUNC(9223372036854775807)", 9223372036854775807.0L},
        {"TRUNC(-9223372036854775808)", -two_63},
        {"NOT(-9223372036854775808)", 9223372036854775807.0L},
        {"ROUND(-9223372036854775808)", -two_63},
        {"TRUNC(9223372036854775808)", Invalid_Floating},
        {"ROUND(9223372036854775808)", Invalid_Floating},
        {"INT(1E19)", Invalid_Floating},
        {"ROUND(-1E19)", Invalid_Floating},
        {"TRUNC(-1E19)", Invalid_Floating},
        {"NOT(1E19)", Invalid_Floating},
    };
    for (const Case& c : cases) Check(c);
}

// SQR is the beginning of SQRT, and ARCTAN of ARCTANH, so a match on the first letters alone is
// not enough: what follows the name decides.
TEST_P(Functions_Test, NamesAreFoundInTableOrderAndNeedAParenthesis) {
    const Case cases[] = {
        {"sqrt(4)", 2},
        {"Sqrt(4)", 2},
        {"SQRT (4)", 2},  // blanks are dropped before reading
        {"SQR(4)", 16},   // not taken for SQRT
        {"sin(0)", 0},
        {"SIN0", Syntax_Error},
        {"SIN", Syntax_Error},
        {"SQRT4", Syntax_Error},
        {"ARC(1)", Syntax_Error},
        {"ARCTANH(1)", Syntax_Error},
    };
    for (const Case& c : cases) Check(c);
}

// Every function takes one argument, and the readers read no more: what
// stands after a first argument is read as today, a separator included.
TEST_P(Functions_Test, EveryFunctionTakesOneArgument) {
    for (int i = 0; i < Function_Count; ++i) {
        EXPECT_EQ(Function_Table[i].Arity, 1) << Function_Table[i].Name;
        // The lookup by Id must agree with the row it came from.
        EXPECT_EQ(Function_Arity(Function_Table[i].Id), 1) << Function_Table[i].Name;
    }
    EXPECT_EQ(Max_Function_Arity, 1);
    // The arguments of the ',' case stand in parentheses because a bare 1,2 would be read as one
    // number where ',' is the decimal separator.
    const Case cases[] = {
        {"SIN(1;2)", Syntax_Error},
        {"SIN((1);(2))", Syntax_Error},
        {"SIN((1),(2))", No_Cramp},  // ',' ends the argument, and no ')' follows
        {"ABS(1#5)", 1.5},  // the separator inside an argument is the number's
    };
    for (const Case& c : cases) Check(c);
}

TEST(Function_Names, EveryNameOfTheTableIsAFunction) {
    // Written out by hand to pin both names and order. A function added to the table but not here
    // leaves a null entry, which fails the comparison below.
    const char* const expected[Function_Count] = {
        "ARCTAN", "COS", "SIN",  "TAN",   "ABS",   "EXP",    "LN",     "LOG",  "SQRT",
        "SQR",    "INT", "FRAC", "TRUNC", "ROUND", "ARCSIN", "ARCCOS", "SIGN", "NOT",
    };
    for (int i = 0; i < Function_Count; ++i) {
        const char* const name = Function_Table[i].Name;
        EXPECT_STREQ(name, expected[i]) << "index " << i;
        EXPECT_EQ(Function_Name(Function_Table[i].Id), name);
        // 0.5 lies in the domain of all 18 functions, LN, SQRT and ARCSIN included, so only
        // success is checked, not the value.
        const Outcome o = Evaluated(std::string(name) + "(0.5)");
        EXPECT_TRUE(o.ok) << name << ": " << o;
    }
}

}  // namespace
