#include "formula/Functions.h"

#include <cmath>
#include <cstdint>

#include "formula/Parsing.h"

namespace {
using functions_detail::Cosine;
using functions_detail::Sine;
using functions_detail::Two_To_63;

// A whole number r as a 64-bit integer; beyond that range it is an invalid
// operation, as the conversion to an integer is.
std::int64_t To_Int64(long double r) {
    if (!(r >= -Two_To_63 && r < Two_To_63)) throw EInvalidOp();
    return static_cast<std::int64_t>(r);
}

Extended Whole(long double r) { return static_cast<long double>(To_Int64(r)); }

Extended Truncated(Extended a) { return std::trunc(static_cast<long double>(a)); }

// Rounded to the nearest whole number, a half to the even neighbour, whatever
// the rounding mode and the compiler (not every one has a round-even builtin).
long double Round_Half_Even(long double v) {
    if (std::fabs(v - std::trunc(v)) == 0.5L) return 2 * std::round(v / 2);
    return std::round(v);
}

[[noreturn]] void Fail(const char* message) { throw ERxParserError(message); }

// arctan(a / sqrt(1 - a*a)): an |a| above 1 fails in the root, a = -1 in the
// division (a = 1 is answered before).
Extended ArcSin_Value(Extended a) { return ArcTan(a / Sqrt(Extended(1) - a * a)); }
}  // namespace

Extended Other_Function_Value(Function_Id id, Extended a) {
    switch (id) {
        case Function_Id::ArcTan:
            return ArcTan(a);
        case Function_Id::Cos:
            return Cosine(a);
        case Function_Id::Sin:
            return Sine(a);
        case Function_Id::Tan: {
            const Extended s = Sine(a);
            const Extended c = Cosine(a);
            if (c == 0) Fail("Divide by zero");
            return s / c;
        }
        case Function_Id::Abs:
            return Abs(a);
        case Function_Id::Exp:
            return Exp(a);
        case Function_Id::Ln:
            if (a <= 0) Fail("Invalid floating operation");
            return Ln(a);
        case Function_Id::Log:
            if (a <= 0) Fail("Invalid floating operation");
            return Ln(a) / Ln(Extended(10));
        case Function_Id::Sqrt:
            if (a < 0) Fail("Invalid floating operation");
            return Sqrt(a);
        case Function_Id::Sqr:
            return a * a;
        case Function_Id::Int:
        case Function_Id::Round:
            // Half to the even neighbour: INT is a rounding, not a truncation.
            return Whole(Round_Half_Even(static_cast<long double>(a)));
        case Function_Id::Frac:
            return a - Truncated(a);
        case Function_Id::Trunc:
            return Whole(static_cast<long double>(Truncated(a)));
        case Function_Id::ArcSin:
            if (a == 1) return Pi_Value / Extended(2);
            return ArcSin_Value(a);
        case Function_Id::ArcCos:
            if (a == 1) return Extended(0);
            return Pi_Value / Extended(2) - ArcSin_Value(a);
        case Function_Id::Sign:
            if (a > 0) return Extended(1);
            if (a < 0) return Extended(-1);
            return a;
        case Function_Id::Not:
            return static_cast<long double>(~To_Int64(static_cast<long double>(Truncated(a))));
    }
    throw EInvalidOp();  // not reached: every id is handled above
}
