#include "platform/Extended.h"

#include <cstdint>

namespace extended_detail {
void Raise_Invalid() { throw EInvalidOp(); }
void Raise_Zero_Divide() { throw EZeroDivide(); }
void Raise_Overflow() { throw EOverflow(); }
}  // namespace extended_detail

using extended_detail::Checked;

namespace {
// Whether v is a whole number, tested with the FPU's own rounding to an
// integer in the mode in force; truncl would switch the control word to
// truncation and back, which is slow.
inline bool Is_Whole(long double v) { return v == __builtin_rintl(v); }

// An integral v with |v| < 2^63 as an integer, stored in the rounding mode in
// force (which changes nothing, v being integral): a plain conversion would
// switch the control word to truncation and back.
inline std::int64_t Integral_To_Int64(long double v) {
    std::int64_t i;
    asm("fistpll %0" : "=m"(i) : "t"(v) : "st");
    return i;
}
}  // namespace

Extended Power(Extended a, Extended b) {
    const long double bv = static_cast<long double>(b);
    if (bv == 0) return 1.0L;
    if (static_cast<long double>(a) == 0 && bv > 0) return 0.0L;
    const long double n_value = __builtin_fabsl(bv);
    if (n_value <= 2147483647.0L && Is_Whole(n_value)) {
        // Repeated squaring with checked products, so an overflow raises at
        // the very multiplication that leaves the range.
        auto n = static_cast<std::uint32_t>(Integral_To_Int64(n_value));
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
