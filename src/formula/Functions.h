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

// The value of function id at a. Domain errors of LN, LOG, SQRT and the zero
// cosine of TAN throw ERxParserError; other faults (overflow, an argument
// beyond the 64-bit integer range, ARCSIN/ARCCOS outside their domain) pass
// on as EMathError for the caller's guard to turn into its own error.
Extended Function_Value(Function_Id id, Extended a);
