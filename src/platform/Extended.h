#pragma once

// The 80-bit extended format (x87 long double, 64-bit significand) with checked
// arithmetic: an invalid operation, a division by zero or an overflow raises
// EInvalidOp, EZeroDivide or EOverflow at the operation where it arises. An
// underflow gives a denormal or zero silently. No Extended ever holds an
// infinity or a NaN, so a computation never goes on with one.

#include <cmath>
#include <cstdint>

#include "platform/Errors.h"

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "Extended needs the 80-bit x87 long double");

namespace extended_detail {
[[noreturn]] void Raise_Invalid();
[[noreturn]] void Raise_Zero_Divide();
[[noreturn]] void Raise_Overflow();

// r is the result of an operation on finite operands.
inline long double Checked(long double r) {
    if (__builtin_expect(!std::isfinite(r), 0)) {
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

// Stores an extended value into a double: rounds to nearest; a value beyond the
// double range raises EOverflow, an underflow gives a denormal or zero.
inline double To_Double(Extended v) {
    const double d = static_cast<double>(static_cast<long double>(v));
    if (__builtin_expect(std::isinf(d), 0)) extended_detail::Raise_Overflow();
    return d;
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

// The general power function: b = 0 gives 1; a = 0 with b > 0 gives 0; an
// integral b with |b| <= 2147483647 is taken by repeated squaring (1 / r for
// b < 0); otherwise Exp(b * Ln(a)). Faults pass on as above.
Extended Power(Extended a, Extended b);

// Pi to the full 64-bit significand.
inline constexpr Extended Pi_Value = 3.14159265358979323846264338327950288L;
