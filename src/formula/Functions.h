#pragma once

// The values of the built-in functions of the formula language.

#include "platform/Extended.h"

// Indices into Function_Names, in table order.
enum class Function_Id {
    ArcTan,
    Cos,
    Sin,
    Tan,
    Abs,
    Exp,
    Ln,
    Log,
    Sqrt,
    Sqr,
    Int,
    Frac,
    Trunc,
    Round,
    ArcSin,
    ArcCos,
    Sign,
    Not
};

// The functions that Function_Value does not take inline, and SQRT of a
// negative argument.
Extended Other_Function_Value(Function_Id id, Extended a);

namespace functions_detail {
inline constexpr long double Two_To_63 = 9223372036854775808.0L;

// SIN and COS give 0 where the argument is too large for its angle to mean
// anything (the point spacing there exceeds a full turn many times over).
inline bool Beyond_Angles(Extended a) { return Abs(a) >= Two_To_63; }

inline Extended Sine(Extended a) { return Beyond_Angles(a) ? Extended(0) : Sin(a); }
inline Extended Cosine(Extended a) { return Beyond_Angles(a) ? Extended(0) : Cos(a); }
}  // namespace functions_detail

// The value of function id at a. Domain errors of LN, LOG, SQRT and the zero
// cosine of TAN throw ERxParserError; other faults (overflow, an argument
// beyond the 64-bit integer range, ARCSIN/ARCCOS outside their domain) pass
// on as EMathError for the caller's guard to turn into its own error.
//
// The usual functions are taken inline, so that the argument goes from the
// FPU register straight to the library call: a call of this function would
// take it through memory, and 80-bit stores and loads are slow.
inline Extended Function_Value(Function_Id id, Extended a) {
    switch (id) {
        case Function_Id::ArcTan:
            return ArcTan(a);
        case Function_Id::Cos:
            return functions_detail::Cosine(a);
        case Function_Id::Sin:
            return functions_detail::Sine(a);
        case Function_Id::Abs:
            return Abs(a);
        case Function_Id::Exp:
            return Exp(a);
        case Function_Id::Sqrt:
            if (a < 0) break;
            return Sqrt(a);
        case Function_Id::Sqr:
            return a * a;
        default:
            break;
    }
    return Other_Function_Value(id, a);
}
