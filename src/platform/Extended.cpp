#include "platform/Extended.h"

#include <cstdint>

namespace extended_detail {
void Raise_Invalid() { throw EInvalidOp(); }
void Raise_Zero_Divide() { throw EZeroDivide(); }
void Raise_Overflow() { throw EOverflow(); }
}  // namespace extended_detail

using extended_detail::Checked;

Extended Abs(Extended a) { return __builtin_fabsl(static_cast<long double>(a)); }

Extended Sqrt(Extended a) {
    const long double v = static_cast<long double>(a);
    if (v < 0) extended_detail::Raise_Invalid();
    return sqrtl(v);
}

// expl of a finite argument is never a NaN; too large an argument gives an
// infinity (overflow), too small a one a denormal or zero (silent).
Extended Exp(Extended a) { return Checked(expl(static_cast<long double>(a))); }

Extended Ln(Extended a) {
    const long double v = static_cast<long double>(a);
    if (v == 0) extended_detail::Raise_Zero_Divide();
    if (v < 0) extended_detail::Raise_Invalid();
    return logl(v);
}

Extended Sin(Extended a) { return Checked(sinl(static_cast<long double>(a))); }
Extended Cos(Extended a) { return Checked(cosl(static_cast<long double>(a))); }
Extended ArcTan(Extended a) { return atanl(static_cast<long double>(a)); }

Extended Power(Extended a, Extended b) {
    const long double bv = static_cast<long double>(b);
    if (bv == 0) return 1.0L;
    if (static_cast<long double>(a) == 0 && bv > 0) return 0.0L;
    const long double n_value = __builtin_fabsl(bv);
    if (n_value <= 2147483647.0L && n_value == truncl(n_value)) {
        // Repeated squaring with checked products, so an overflow raises at
        // the very multiplication that leaves the range.
        auto n = static_cast<std::uint32_t>(n_value);
        Extended r = 1.0L;
        Extended s = a;
        for (;;) {
            if (n & 1u) r = r * s;
            n >>= 1;
            if (n == 0) break;
            s = s * s;
        }
        return bv < 0 ? Extended(1.0L) / r : r;
    }
    return Exp(b * Ln(a));
}
