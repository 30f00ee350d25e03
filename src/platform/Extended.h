#pragma once

// The 80-bit extended format (x87 long double, 64-bit significand) with checked
// arithmetic: an invalid operation, a division by zero or an overflow raises
// EInvalidOp, EZeroDivide or EOverflow at the operation where it arises. An
// underflow gives a denormal or zero silently. No Extended ever holds an
// infinity or a NaN, so a computation never goes on with one.

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/Errors.h"

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "Extended needs the 80-bit x87 long double");

namespace extended_detail {
[[noreturn]] void Raise_Invalid();
[[noreturn]] void Raise_Zero_Divide();
[[noreturn]] void Raise_Overflow();

// r is the result of an operation on finite operands. r - r is 0 for a finite
// r and NaN for an infinity or a NaN: one subtraction and one comparison, and
// no constant to load (x87 loads of 80-bit constants are slow).
inline long double Checked(long double r) {
    if (__builtin_expect(__builtin_isnan(r - r), 0)) {
        if (std::isnan(r)) Raise_Invalid();
        Raise_Overflow();
    }
    return r;
}
}  // namespace extended_detail

class Extended {
public:
    constexpr Extended() = default;
    constexpr Extended(long double v) : v_(v) {}  // NOLINT: implicit on purpose

    constexpr explicit operator long double() const { return v_; }
    constexpr long double Value() const { return v_; }

    friend Extended operator+(Extended a, Extended b) {
        return extended_detail::Checked(a.v_ + b.v_);
    }
    friend Extended operator-(Extended a, Extended b) {
        return extended_detail::Checked(a.v_ - b.v_);
    }
    friend Extended operator*(Extended a, Extended b) {
        return extended_detail::Checked(a.v_ * b.v_);
    }
    friend Extended operator/(Extended a, Extended b) {
        if (__builtin_expect(b.v_ == 0, 0)) {
            if (a.v_ == 0) extended_detail::Raise_Invalid();
            extended_detail::Raise_Zero_Divide();
        }
        return extended_detail::Checked(a.v_ / b.v_);
    }
    friend constexpr Extended operator-(Extended a) { return Extended(-a.v_); }

    Extended& operator+=(Extended b) { return *this = *this + b; }
    Extended& operator-=(Extended b) { return *this = *this - b; }
    Extended& operator*=(Extended b) { return *this = *this * b; }
    Extended& operator/=(Extended b) { return *this = *this / b; }

    friend constexpr bool operator==(Extended a, Extended b) { return a.v_ == b.v_; }
    friend constexpr bool operator!=(Extended a, Extended b) { return a.v_ != b.v_; }
    friend constexpr bool operator<(Extended a, Extended b) { return a.v_ < b.v_; }
    friend constexpr bool operator>(Extended a, Extended b) { return a.v_ > b.v_; }
    friend constexpr bool operator<=(Extended a, Extended b) { return a.v_ <= b.v_; }
    friend constexpr bool operator>=(Extended a, Extended b) { return a.v_ >= b.v_; }

private:
    long double v_ = 0;
};

// The end of a chain of additions, subtractions and multiplications of
// finite values (and divisions by a non-zero constant), computed in long
// double with no check on the way. On finite operands these operations can
// only overflow: a NaN needs an infinity first. So wherever the first fault of
// the chain arose, it was an overflow, and an infinity or a NaN at the end
// raises the error the checked operations would have raised.
inline Extended Overflow_Checked(long double r) {
    if (__builtin_expect(__builtin_isnan(r - r), 0)) extended_detail::Raise_Overflow();
    return r;
}

// Stores an extended value into a double: rounds to nearest; a value beyond the
// double range raises EOverflow, an underflow gives a denormal or zero.
inline double To_Double(Extended v) {
    const double d = static_cast<double>(static_cast<long double>(v));
    if (__builtin_expect(std::isinf(d), 0)) extended_detail::Raise_Overflow();
    return d;
}

// The bit pattern of To_Double(v), with its check: the conversion's store
// read back into an integer register, not into a vector one.
inline std::uint64_t To_Double_Bits(Extended v) {
    const auto bits = std::bit_cast<std::uint64_t>(static_cast<double>(static_cast<long double>(v)));
    constexpr std::uint64_t Exponent = 0x7ffull << 52;
    if (__builtin_expect((bits & Exponent) == Exponent, 0)) extended_detail::Raise_Overflow();
    return bits;
}

// Mathematical functions in extended precision, with the same fault rules.
// Inline, so that the argument stays in the FPU register up to the library
// call: every hand-over of an extended value between functions goes through
// memory, and reading it back at once is slow on some CPUs.
inline Extended Abs(Extended a) { return __builtin_fabsl(static_cast<long double>(a)); }

// a < 0: EInvalidOp
inline Extended Sqrt(Extended a) {
    const long double v = static_cast<long double>(a);
    if (v < 0) extended_detail::Raise_Invalid();
    return sqrtl(v);
}

// Beyond the range: EOverflow. expl of a finite argument is never a NaN; too
// large an argument gives an infinity, too small a one a denormal or zero.
inline Extended Exp(Extended a) { return extended_detail::Checked(expl(static_cast<long double>(a))); }

// a = 0: EZeroDivide, a < 0: EInvalidOp
inline Extended Ln(Extended a) {
    const long double v = static_cast<long double>(a);
    if (v == 0) extended_detail::Raise_Zero_Divide();
    if (v < 0) extended_detail::Raise_Invalid();
    return logl(v);
}

inline Extended Sin(Extended a) { return extended_detail::Checked(sinl(static_cast<long double>(a))); }
inline Extended Cos(Extended a) { return extended_detail::Checked(cosl(static_cast<long double>(a))); }
inline Extended ArcTan(Extended a) { return atanl(static_cast<long double>(a)); }

namespace extended_detail {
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
}  // namespace extended_detail

// The general power function: b = 0 gives 1; a = 0 with b > 0 gives 0; an
// integral b with |b| <= 2147483647 is taken by repeated squaring (1 / r for
// b < 0); otherwise Exp(b * Ln(a)). Faults pass on as above.
//
// Inline, so that base and exponent stay in FPU registers: a call takes both
// through memory, and 80-bit stores and loads are slow.
inline Extended Power(Extended a, Extended b) {
    const long double bv = static_cast<long double>(b);
    if (bv == 0) return 1.0L;
    if (static_cast<long double>(a) == 0 && bv > 0) return 0.0L;
    const long double n_value = __builtin_fabsl(bv);
    if (n_value <= 2147483647.0L && extended_detail::Is_Whole(n_value)) {
        // Repeated squaring with checked products, so an overflow raises at
        // the very multiplication that leaves the range. The first factor
        // taken is the result itself, since 1 * s is exactly s.
        auto n = static_cast<std::uint32_t>(extended_detail::Integral_To_Int64(n_value));
        Extended s = a;
        while ((n & 1u) == 0) {
            n >>= 1;
            s = s * s;
        }
        Extended r = s;
        for (n >>= 1; n != 0; n >>= 1) {
            s = s * s;
            if (n & 1u) r = r * s;
        }
        return bv < 0 ? Extended(1.0L) / r : r;
    }
    return Exp(b * Ln(a));
}

// Pi to the full 64-bit significand.
inline constexpr Extended Pi_Value = 3.14159265358979323846264338327950288L;
