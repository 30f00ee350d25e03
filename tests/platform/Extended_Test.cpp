// Checked extended arithmetic, the store into a double, and the mathematical
// functions with their faults.

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Extended.h"

namespace {

// These tests pin down extended arithmetic, the narrowing to double and the mathematical
// functions, down to the last bit and to the kind of fault raised. Most cases are table rows
// holding a callable and its expected outcome. Check hands the callable to Outcome_Of, which turns
// a thrown fault into an Outcome, and then compares the result with the row. The conversion tests
// call To_Double and To_Double_Bits directly, because their results are not Extended.
enum class Outcome { Value, Invalid, Zero_Divide, Overflow };

// Runs f and tells which fault it raised, checking the fault's message too.
Outcome Outcome_Of(const std::function<Extended()>& f, long double* value = nullptr) {
    // An exception that matches none of the three handlers leaves the test body, so the rows after
    // it do not run.
    try {
        const Extended r = f();
        // Written only when f returns, so after a fault the caller's variable keeps what it held
        // before.
        if (value != nullptr) *value = static_cast<long double>(r);
        return Outcome::Value;
    } catch (const EInvalidOp& e) {
        // EXPECT rather than ASSERT: a wrong message is recorded and the outcome is still
        // returned, which ASSERT cannot do in a function with a result.
        EXPECT_STREQ(e.what(), "Invalid floating point operation");
        return Outcome::Invalid;
    } catch (const EZeroDivide& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
        return Outcome::Zero_Divide;
    } catch (const EOverflow& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
        return Outcome::Overflow;
    }
}

struct Operation_Case {
    const char* name;
    // Nothing is computed while the table is built; the fault arises when Outcome_Of calls f
    // inside its try. std::function also lets capturing and captureless lambdas share one table.
    std::function<Extended()> f;
    Outcome outcome;
    long double value;  // when outcome is Value
};

void Check(const Operation_Case& c) {
    long double v = 0;
    const Outcome got = Outcome_Of(c.f, &v);
    EXPECT_EQ(got, c.outcome) << c.name;
    // With a wrong outcome there is no meaningful value to compare, and the mismatch is already
    // reported above.
    if (got == Outcome::Value && c.outcome == Outcome::Value) {
        // No tolerance: 1 / 3 must match 1.0L / 3 in the last bit. A NaN fails too, since it
        // equals nothing.
        EXPECT_EQ(v, c.value) << c.name;
        // Equality takes -0 for 0, so the sign is checked separately; the row "-min * min" depends
        // on this.
        EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.name;
    }
}

// At namespace scope, so the captureless lambdas in the table can use it.
const Extended Max = LDBL_MAX;
const Extended Min_Normal = LDBL_MIN;

TEST(Extended_Arithmetic, FaultsRaiseWhereTheyArise) {
    // The dividend decides the fault of a zero divisor: 1 / 0 is Zero_Divide but 0 / 0 is Invalid.
    // Of the underflows, min / 4 is 2^-16384, still a denormal, while min * min is 2^-32764, below
    // the smallest denormal, and gives zero.
    const Operation_Case cases[] = {
        {"max + max", [] { return Max + Max; }, Outcome::Overflow, 0},
        {"-max - max", [] { return -Max - Max; }, Outcome::Overflow, 0},
        {"max * 2", [] { return Max * Extended(2); }, Outcome::Overflow, 0},
        {"max / 0.5", [] { return Max / Extended(0.5L); }, Outcome::Overflow, 0},
        {"1 / 0", [] { return Extended(1) / Extended(0); }, Outcome::Zero_Divide, 0},
        {"-1 / -0", [] { return Extended(-1) / Extended(-0.0L); }, Outcome::Zero_Divide, 0},
        {"0 / 0", [] { return Extended(0) / Extended(0); }, Outcome::Invalid, 0},
        {"max - max", [] { return Max - Max; }, Outcome::Value, 0},
        {"max + (-max)", [] { return Max + -Max; }, Outcome::Value, 0},
        {"1 / 3", [] { return Extended(1) / Extended(3); }, Outcome::Value, 1.0L / 3},
        {"0 / 5", [] { return Extended(0) / Extended(5); }, Outcome::Value, 0},
        // Underflow is silent: a denormal or zero.
        {"min / 4", [] { return Min_Normal / Extended(4); }, Outcome::Value, LDBL_MIN / 4},
        {"min * min", [] { return Min_Normal * Min_Normal; }, Outcome::Value, 0},
        {"-min * min", [] { return -Min_Normal * Min_Normal; }, Outcome::Value, -0.0L},
        {"compound /=", [] { Extended a = 2; a /= Extended(0); return a; }, Outcome::Zero_Divide, 0},
        {"compound *=", [] { Extended a = Max; a *= Max; return a; }, Outcome::Overflow, 0},
    };
    for (const auto& c : cases) Check(c);
}

// A value that bypassed the checks (only raw long double code can make one)
// still cannot carry on silently through an operation.
TEST(Extended_Arithmetic, NonFiniteOperandsDoNotPassSilently) {
    // Built outside Outcome_Of, so the constructor has to accept an infinity without a fault.
    const Extended inf = HUGE_VALL;
    // The fault follows what IEEE arithmetic would give: inf + 1 stays infinite and counts as
    // Overflow, while inf - inf and inf * 0 give NaN and count as Invalid.
    const Operation_Case cases[] = {
        {"inf - inf", [inf] { return inf - inf; }, Outcome::Invalid, 0},
        {"inf * 0", [inf] { return inf * Extended(0); }, Outcome::Invalid, 0},
        {"inf + 1", [inf] { return inf + Extended(1); }, Outcome::Overflow, 0},
        {"nan + 1", [] { return Extended(std::nanl("")) + Extended(1); }, Outcome::Invalid, 0},
    };
    for (const auto& c : cases) Check(c);
}

TEST(Extended_To_Double, OverflowRaisesUnderflowIsSilent) {
    // 1e400 is finite as an extended, so the fault comes from the narrowing alone.
    EXPECT_THROW(To_Double(1e400L), EOverflow);
    EXPECT_THROW(To_Double(-1e400L), EOverflow);
    // Just above DBL_MAX but rounding to it is no overflow; the next step is.
    EXPECT_EQ(To_Double(static_cast<long double>(DBL_MAX) * (1 + 0x1p-60L)), DBL_MAX);
    // The last place of DBL_MAX is worth 2^971. The factor 2^-60 adds about 2^964, 1/128 of that,
    // and rounds away; 2^-52 adds about 2^972, two whole units, and cannot.
    EXPECT_THROW(To_Double(static_cast<long double>(DBL_MAX) * (1 + 0x1p-52L)), EOverflow);
    EXPECT_EQ(To_Double(1e-400L), 0.0);
    // Between the smallest denormal, about 4.9e-324, and DBL_MIN, about 2.2e-308, so it must be
    // neither flushed to zero nor refused.
    const double denormal = To_Double(1e-310L);
    EXPECT_GT(denormal, 0.0);
    EXPECT_LT(denormal, DBL_MIN);
    EXPECT_EQ(To_Double(0.1L), 0.1);  // rounded to nearest
}

// The bit form the step routines pass on: the same double, the same overflow.
TEST(Extended_To_Double, BitsAreThoseOfTheDoubleOrTheSameOverflow) {
    const long double values[] = {0.0L, -0.0L, 0.1L, -2.5L, 1e-310L, -1e-400L, 1e300L,
                                  static_cast<long double>(DBL_MAX) * (1 + 0x1p-60L),
                                  static_cast<long double>(DBL_MAX) * (1 + 0x1p-52L),
                                  -static_cast<long double>(DBL_MAX) * (1 + 0x1p-52L), 1e400L, -1e4000L};
    for (const long double v : values) {
        // The plain cast bypasses the check in To_Double, so a value out of range shows as inf in
        // the trace instead of throwing.
        SCOPED_TRACE(static_cast<double>(v));
        bool overflow = false;
        double d = 0;
        try {
            d = To_Double(v);
        } catch (const EOverflow&) {
            overflow = true;
        }
        if (overflow) {
            EXPECT_THROW(To_Double_Bits(v), EOverflow);
        } else {
            // Comparing bits tells the zeros apart: -1e-400L must give the pattern of -0, not of
            // 0.
            EXPECT_EQ(To_Double_Bits(v), std::bit_cast<std::uint64_t>(d));
        }
    }
}

TEST(Extended_Functions, ValuesAndFaults) {
    // The rounding error of pi / 2 changes the sine only by about half its square, far below the
    // last place, so Sin(pi / 2) can be expected to be exactly 1.
    const long double pi = static_cast<long double>(Pi_Value);
    // An extended holds e^x up to x of about 11356, hence the overflow at 12000; at -12000 the
    // result lies below the smallest denormal and becomes 0.
    const Operation_Case cases[] = {
        {"Abs(-2.5)", [] { return Abs(-2.5L); }, Outcome::Value, 2.5L},
        {"Sqrt(2.25)", [] { return Sqrt(2.25L); }, Outcome::Value, 1.5L},
        {"Sqrt(0)", [] { return Sqrt(0); }, Outcome::Value, 0},
        {"Sqrt(-1)", [] { return Sqrt(-1); }, Outcome::Invalid, 0},
        {"Sqrt(-denormal)", [] { return Sqrt(-LDBL_TRUE_MIN); }, Outcome::Invalid, 0},
        {"Exp(0)", [] { return Exp(0); }, Outcome::Value, 1},
        {"Exp(1)", [] { return Exp(1); }, Outcome::Value, expl(1)},
        {"Exp(12000)", [] { return Exp(12000); }, Outcome::Overflow, 0},
        {"Exp(-12000)", [] { return Exp(-12000); }, Outcome::Value, 0},
        {"Ln(1)", [] { return Ln(1); }, Outcome::Value, 0},
        {"Ln(0)", [] { return Ln(0); }, Outcome::Zero_Divide, 0},
        {"Ln(-0)", [] { return Ln(-0.0L); }, Outcome::Zero_Divide, 0},
        {"Ln(-1)", [] { return Ln(-1); }, Outcome::Invalid, 0},
        {"Ln(denormal)", [] { return Ln(LDBL_TRUE_MIN); }, Outcome::Value, logl(LDBL_TRUE_MIN)},
        {"Sin(pi/2)", [pi] { return Sin(pi / 2); }, Outcome::Value, 1},
        {"Cos(0)", [] { return Cos(0); }, Outcome::Value, 1},
        {"Sin(1e4000)", [] { return Sin(1e4000L); }, Outcome::Value, sinl(1e4000L)},
        {"ArcTan(1)", [] { return ArcTan(1); }, Outcome::Value, atanl(1)},
        {"ArcTan(max)", [] { return ArcTan(LDBL_MAX); }, Outcome::Value, pi / 2},
    };
    for (const auto& c : cases) Check(c);
}

TEST(Extended_Power, SpecialCasesAndFaults) {
    // A negative integral exponent inverts the finished power: (-2)^-2 squares to 4, then gives 1
    // / 4 = 0.25. The exponent 2147483647 is the last one on that path, and being odd it keeps the
    // sign of -1.
    const Operation_Case cases[] = {
        {"2^-1", [] { return Power(2, -1); }, Outcome::Value, 0.5L},
        {"0^0", [] { return Power(0, 0); }, Outcome::Value, 1},
        {"(-3)^0", [] { return Power(-3, 0); }, Outcome::Value, 1},
        {"0^2.5", [] { return Power(0, 2.5L); }, Outcome::Value, 0},
        {"(-2)^3", [] { return Power(-2, 3); }, Outcome::Value, -8},
        {"(-2)^-2", [] { return Power(-2, -2); }, Outcome::Value, 0.25L},
        // 3^40 needs all 64 significand bits: only the exact squaring path gets it.
        {"3^40", [] { return Power(3, 40); }, Outcome::Value, 12157665459056928801.0L},
        {"(-1)^2147483647", [] { return Power(-1, 2147483647.0L); }, Outcome::Value, -1},
        {"(-8)^(1/3)", [] { return Power(-8, 1.0L / 3); }, Outcome::Invalid, 0},
        // Beyond the integer range the exponential path takes over, so a
        // negative base is an invalid operation there.
        {"(-1)^2147483648", [] { return Power(-1, 2147483648.0L); }, Outcome::Invalid, 0},
        {"0^-1", [] { return Power(0, -1); }, Outcome::Zero_Divide, 0},
        {"0^-0.5", [] { return Power(0, -0.5L); }, Outcome::Zero_Divide, 0},
        {"10^5000", [] { return Power(10, 5000); }, Outcome::Overflow, 0},
        {"2^2147483647", [] { return Power(2, 2147483647.0L); }, Outcome::Overflow, 0},
        {"2^100000.5", [] { return Power(2, 100000.5L); }, Outcome::Overflow, 0},
        // 1/r with r underflowed to 0 is the division by zero it is.
        {"0.5^-2147483647", [] { return Power(0.5L, -2147483647.0L); }, Outcome::Zero_Divide, 0},
        // The power itself overflows before its reciprocal is taken.
        {"2^-20000", [] { return Power(2, -20000); }, Outcome::Overflow, 0},
        {"0.5^20000", [] { return Power(0.5L, 20000); }, Outcome::Value, 0},
    };
    for (const auto& c : cases) Check(c);
    // A fractional exponent goes through Ln and Exp, each of which rounds, so a tolerance is
    // needed; 1e-18 is about nine units in the last place here.
    EXPECT_LE(fabsl(static_cast<long double>(Power(2, 0.5L)) - sqrtl(2)), 1e-18L);
}

}  // namespace
