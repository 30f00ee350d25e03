#pragma once

// The built-in functions of the formula language: their names and their values.
// A new function is one enumerator, one row of Function_Table and one case of
// Function_Value.

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "platform/Extended.h"

enum class Function_Id : std::uint8_t {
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
    Not,
    Count  // not a function: the number of them
};

struct Function_Entry {
    const char* Name;  // upper case; the evaluator ignores the case of what it reads
    Function_Id Id;
    // The number of its arguments. Every function takes one: the readers
    // read name '(' expression ')' and hold Max_Function_Arity to 1 (see
    // Close_Level in formula/Parsing.cpp and formula/Formula_Compiler.cpp).
    int Arity;
};

// The names in the order the evaluator tries them (SQRT before SQR), which is
// the order of Function_Id.
inline constexpr Function_Entry Function_Table[] = {
    {"ARCTAN", Function_Id::ArcTan, 1}, {"COS", Function_Id::Cos, 1},
    {"SIN", Function_Id::Sin, 1},       {"TAN", Function_Id::Tan, 1},
    {"ABS", Function_Id::Abs, 1},       {"EXP", Function_Id::Exp, 1},
    {"LN", Function_Id::Ln, 1},         {"LOG", Function_Id::Log, 1},
    {"SQRT", Function_Id::Sqrt, 1},     {"SQR", Function_Id::Sqr, 1},
    {"INT", Function_Id::Int, 1},       {"FRAC", Function_Id::Frac, 1},
    {"TRUNC", Function_Id::Trunc, 1},   {"ROUND", Function_Id::Round, 1},
    {"ARCSIN", Function_Id::ArcSin, 1}, {"ARCCOS", Function_Id::ArcCos, 1},
    {"SIGN", Function_Id::Sign, 1},     {"NOT", Function_Id::Not, 1},
};
inline constexpr int Function_Count = static_cast<int>(std::size(Function_Table));

static_assert(Function_Count == static_cast<int>(Function_Id::Count), "one row per function");
static_assert(
    [] {
        for (int i = 0; i < Function_Count; ++i)
            if (static_cast<int>(Function_Table[i].Id) != i) return false;
        return true;
    }(),
    "the rows stand in the order of Function_Id");

constexpr const char* Function_Name(Function_Id id) {
    return Function_Table[static_cast<std::size_t>(id)].Name;
}

constexpr int Function_Arity(Function_Id id) { return Function_Table[static_cast<std::size_t>(id)].Arity; }

// The most arguments any function takes; every row takes at least one.
inline constexpr int Max_Function_Arity = [] {
    int most = 0;
    for (const Function_Entry& f : Function_Table) most = f.Arity > most ? f.Arity : most;
    return most;
}();
static_assert(
    [] {
        for (const Function_Entry& f : Function_Table)
            if (f.Arity < 1) return false;
        return true;
    }(),
    "every function takes an argument");

// The functions that are not taken inline, each with its own fault rules (see
// Function_Value), and the domain error of SQRT.
namespace functions_detail {
inline constexpr long double Two_To_63 = 9223372036854775808.0L;

// SIN and COS give 0 where the argument is too large for its angle to mean
// anything (the point spacing there exceeds a full turn many times over).
inline bool Beyond_Angles(Extended a) { return Abs(a) >= Two_To_63; }

inline Extended Sine(Extended a) { return Beyond_Angles(a) ? Extended(0) : Sin(a); }
inline Extended Cosine(Extended a) { return Beyond_Angles(a) ? Extended(0) : Cos(a); }

Extended Tangent(Extended a);
Extended Natural_Log(Extended a);
Extended Decimal_Log(Extended a);
Extended Rounded(Extended a);  // INT and ROUND
Extended Fraction(Extended a);
Extended Truncated(Extended a);
Extended Arc_Sine(Extended a);
Extended Arc_Cosine(Extended a);
Extended Sign_Of(Extended a);
Extended Bitwise_Not(Extended a);
[[noreturn]] void Domain_Error();
}  // namespace functions_detail

// The value of function id at a. Domain errors of LN, LOG, SQRT and the zero
// cosine of TAN throw ERxParserError; other faults (overflow, an argument
// beyond the 64-bit integer range, ARCSIN/ARCCOS outside their domain) pass
// on as EMathError for the caller's guard to turn into its own error.
//
// Inline, so that the usual functions take the argument from the FPU register
// straight to the library call: a call of this function would take it through
// memory, and 80-bit stores and loads are slow. The others are calls.
inline Extended Function_Value(Function_Id id, Extended a) {
    using namespace functions_detail;
    switch (id) {
        case Function_Id::ArcTan: return ArcTan(a);
        case Function_Id::Cos: return Cosine(a);
        case Function_Id::Sin: return Sine(a);
        case Function_Id::Tan: return Tangent(a);
        case Function_Id::Abs: return Abs(a);
        case Function_Id::Exp: return Exp(a);
        case Function_Id::Ln: return Natural_Log(a);
        case Function_Id::Log: return Decimal_Log(a);
        case Function_Id::Sqrt:
            if (a < 0) Domain_Error();
            return Sqrt(a);
        case Function_Id::Sqr: return a * a;
        case Function_Id::Int:
        case Function_Id::Round: return Rounded(a);
        case Function_Id::Frac: return Fraction(a);
        case Function_Id::Trunc: return Truncated(a);
        case Function_Id::ArcSin: return Arc_Sine(a);
        case Function_Id::ArcCos: return Arc_Cosine(a);
        case Function_Id::Sign: return Sign_Of(a);
        case Function_Id::Not: return Bitwise_Not(a);
        case Function_Id::Count: break;
    }
    Domain_Error();  // not reached: the reader gives only the ids of the table
}
