#include "formula/Functions.h"

#include <cmath>
#include <cstdint>

#include "formula/Parsing.h"

namespace {
using functions_detail::Two_To_63;

// A whole number r as a 64-bit integer; beyond that range it is an invalid
// operation, as the conversion to an integer is.
std::int64_t To_Int64(long double r) {
    if (!(r >= -Two_To_63 && r < Two_To_63)) throw EInvalidOp();
    return static_cast<std::int64_t>(r);
}

Extended Whole(long double r) { return static_cast<long double>(To_Int64(r)); }

long double Toward_Zero(Extended a) { return std::trunc(static_cast<long double>(a)); }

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

namespace functions_detail {

void Domain_Error() { Fail(Message_Invalid_Floating_Operation); }

Extended Tangent(Extended a) {
    const Extended s = Sine(a);
    const Extended c = Cosine(a);
    if (c == 0) Fail(Message_Divide_By_Zero);
    return s / c;
}

Extended Natural_Log(Extended a) {
    if (a <= 0) Domain_Error();
    return Ln(a);
}

Extended Decimal_Log(Extended a) {
    if (a <= 0) Domain_Error();
    return Ln(a) / Ln(Extended(10));
}

// Half to the even neighbour: INT is a rounding, not a truncation.
Extended Rounded(Extended a) { return Whole(Round_Half_Even(static_cast<long double>(a))); }

Extended Fraction(Extended a) { return a - Toward_Zero(a); }

Extended Truncated(Extended a) { return Whole(Toward_Zero(a)); }

Extended Arc_Sine(Extended a) {
    if (a == 1) return Pi_Value / Extended(2);
    return ArcSin_Value(a);
}

Extended Arc_Cosine(Extended a) {
    if (a == 1) return Extended(0);
    return Pi_Value / Extended(2) - ArcSin_Value(a);
}

Extended Sign_Of(Extended a) {
    if (a > 0) return Extended(1);
    if (a < 0) return Extended(-1);
    return a;
}

Extended Bitwise_Not(Extended a) { return static_cast<long double>(~To_Int64(Toward_Zero(a))); }

}  // namespace functions_detail
