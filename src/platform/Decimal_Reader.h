#pragma once

// The one reader of decimal number texts, for the formula evaluator's numbers,
// StrToFloat's fields and Decimal_To_Extended: Scan_Decimal splits a text into
// sign, significant digits and power of ten, and Decimal_Value rounds that
// once to extended. The usual number (at most 19 digits, at most one point, no
// exponent) has a plain pass of its own, Read_Plain_Decimal, which gives the
// same value with one division. Inline, because the evaluator reads every
// number of every f(x, y) through it.

#include <cstdint>
#include <string_view>

#include "platform/Extended.h"

// The characters taken as the decimal point: one or two (the formula takes
// '.' and the separator, a field only the separator).
struct Decimal_Points {
    char First;
    char Second;
    constexpr bool Is(char c) const { return c == First || c == Second; }
};

// Where the text ends: at a bound, or at a NUL that the text is known to have
// (a NUL is no part of a number, so the reading stops there by itself).
struct Bounded_Text {
    const char* End;
    bool At_End(const char* p) const { return p == End; }
};
struct Terminated_Text {
    static constexpr bool At_End(const char*) { return false; }
};

struct Decimal_Parts {
    bool negative = false;
    bool has_digits = false;        // a mantissa digit was read
    bool has_point = false;         // the decimal point was read
    bool inexact = false;           // a non-zero digit beyond the kept ones was dropped
    std::uint64_t significand = 0;  // the first (up to 19) significant digits
    std::int64_t scale = 0;         // value = significand x 10^(scale + exponent)
    std::int64_t exponent = 0;      // the E part, saturated far beyond any range
    const char* mantissa_begin = nullptr;
    const char* mantissa_end = nullptr;
};

namespace decimal_detail {
inline constexpr int Max_Kept = 19;  // every 19-digit integer fits a uint64
inline constexpr std::int64_t Exponent_Limit = 100000000;
inline constexpr int Max_Exact_Power = 27;

// 10^0 .. 10^27: all exact in the 64-bit significand (5^27 < 2^64).
inline constexpr long double Power_Of_Ten[Max_Exact_Power + 1] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L,
};

inline bool Is_Digit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// The exact reading of what the fast path cannot round in one step. The
// parts go by value, here and below: a reference that left the inline reader
// would keep its parts in memory instead of in registers.
long double Slow_Value(Decimal_Parts parts);
// The same, raising EOverflow for a value beyond the extended range.
long double Checked_Slow_Value(Decimal_Parts parts);

// Appends the digits from p on to w (which wraps past 19 digits; the caller
// counts them and reads such a number again). Digit by digit on purpose: the
// evaluator has just written the text char by char, and wider loads of it
// would wait for those stores.
template <class Text>
[[gnu::always_inline]] inline const char* Read_Digits(const char* p, Text text, std::uint64_t& w) {
    for (unsigned d; !text.At_End(p) && (d = static_cast<unsigned char>(*p - '0')) < 10; ++p)
        w = w * 10 + d;
    return p;
}

// The mantissa [begin, end) (digits and at most one point) digit by digit,
// for more than 19 digits: keeps the first 19 significant ones and notes
// whether a dropped one is not zero.
struct Long_Mantissa {
    std::uint64_t significand;
    std::int64_t scale;
    bool inexact;
};
Long_Mantissa Scan_Long_Mantissa(const char* begin, const char* end);
}  // namespace decimal_detail

// Reads [sign] mantissa [E [sign] digits] from p, where the mantissa is digits
// with at most one point. Returns the position after the number, or nullptr
// when an 'E' is not followed by exponent digits. A mantissa with neither a
// digit nor a point takes no exponent; it is left for the caller to judge, as
// is what follows the number.
template <class Text>
[[gnu::always_inline]] inline const char* Scan_Decimal(const char* p, Text text,
                                                       Decimal_Points points, Decimal_Parts& parts) {
    using decimal_detail::Is_Digit;
    using decimal_detail::Read_Digits;
    if (!text.At_End(p) && (*p == '+' || *p == '-')) parts.negative = *p++ == '-';
    const char* const mantissa = p;
    std::uint64_t w = 0;
    p = Read_Digits(p, text, w);
    std::int64_t digits = p - mantissa;
    std::int64_t fraction = 0;
    if (!text.At_End(p) && points.Is(*p)) {
        parts.has_point = true;
        const char* const first = ++p;
        p = Read_Digits(p, text, w);
        fraction = p - first;
        digits += fraction;
    }
    parts.mantissa_begin = mantissa;
    parts.mantissa_end = p;
    parts.has_digits = digits > 0;
    if (__builtin_expect(digits <= decimal_detail::Max_Kept, 1)) {
        // Leading zeros included, w holds every digit exactly.
        parts.significand = w;
        parts.scale = -fraction;
    } else {
        const decimal_detail::Long_Mantissa m = decimal_detail::Scan_Long_Mantissa(mantissa, p);
        parts.significand = m.significand;
        parts.scale = m.scale;
        parts.inexact = m.inexact;
    }
    if (!parts.has_digits && !parts.has_point) return p;
    if (__builtin_expect(!text.At_End(p) && (*p == 'E' || *p == 'e'), 0)) {
        ++p;
        bool negative = false;
        if (!text.At_End(p) && (*p == '+' || *p == '-')) negative = *p++ == '-';
        if (text.At_End(p) || !Is_Digit(*p)) return nullptr;
        std::int64_t e = 0;
        for (; !text.At_End(p) && Is_Digit(*p); ++p) {
            if (e < decimal_detail::Exponent_Limit) e = e * 10 + (*p - '0');
        }
        parts.exponent = negative ? -e : e;
    }
    return p;
}

// The usual number in one pass: [sign] digits [point digits], at most 19
// digits in all, followed by a character c with may_follow(c) (which must be
// false for the digits, the points, 'E' and 'e'). Moves p past the number and
// sets value to its correctly rounded value (the integer of its digits and a
// power of ten are both exact, so one division rounds it); false, with p left
// alone, for any other text, which Scan_Decimal reads. Only for a text that
// ends in a NUL; the evaluator reads the numbers of an f(x, y) this way.
template <class May_Follow>
[[gnu::always_inline]] inline bool Read_Plain_Decimal(const char*& p, Decimal_Points points,
                                                      May_Follow may_follow, long double& value) {
    const char c = *p;
    const char* q = p + (c == '+' || c == '-');
    const char* const digits = q;
    std::uint64_t w = 0;
    for (unsigned d; (d = static_cast<unsigned char>(*q - '0')) < 10; ++q) w = w * 10 + d;
    int fraction = 0;
    if (q != digits && points.Is(*q) && static_cast<unsigned char>(q[1] - '0') < 10) {
        const char* const first = ++q;
        for (unsigned d; (d = static_cast<unsigned char>(*q - '0')) < 10; ++q) w = w * 10 + d;
        fraction = static_cast<int>(q - first);
    }
    if (__builtin_expect(q == digits || q - digits - (fraction != 0) > decimal_detail::Max_Kept ||
                             !may_follow(*q),
                         0))
        return false;
    long double v = static_cast<long double>(w);
    if (fraction != 0) v /= decimal_detail::Power_Of_Ten[fraction];
    value = c == '-' ? -v : v;
    p = q;
    return true;
}

// The correctly rounded value of the parts when one rounding step gets it:
// both operands of the one product or quotient are exact. False when the
// parts need the slow reading.
[[gnu::always_inline]] inline bool Fast_Decimal_Value(const Decimal_Parts& parts,
                                                      long double& value) {
    using decimal_detail::Max_Exact_Power;
    using decimal_detail::Power_Of_Ten;
    if (parts.inexact) return false;
    const std::int64_t e10 = parts.scale + parts.exponent;
    const long double w = static_cast<long double>(parts.significand);
    long double v;
    if (e10 == 0) {
        v = w;
    } else if (e10 < 0 && e10 >= -Max_Exact_Power) {
        v = w / Power_Of_Ten[-e10];
    } else if (e10 > 0 && e10 <= Max_Exact_Power) {
        v = w * Power_Of_Ten[e10];
    } else if (parts.significand == 0) {
        v = 0;
    } else {
        return false;
    }
    value = parts.negative ? -v : v;
    return true;
}

// The correctly rounded value of the parts: tiny values go to a denormal or
// zero, and a value beyond the extended range comes back as an infinity.
[[gnu::always_inline]] inline long double Decimal_Value(const Decimal_Parts& parts) {
    long double v;
    if (__builtin_expect(Fast_Decimal_Value(parts, v), 1)) return v;
    return decimal_detail::Slow_Value(parts);
}

// The same, but a value beyond the extended range raises EOverflow.
[[gnu::always_inline]] inline long double Checked_Decimal_Value(const Decimal_Parts& parts) {
    long double v;
    if (__builtin_expect(Fast_Decimal_Value(parts, v), 1)) return v;
    return decimal_detail::Checked_Slow_Value(parts);
}

// Reads a decimal number text that uses '.' as the point: an optional sign,
// digits, optionally '.' and digits, optionally 'E' (or 'e') with an optional
// sign and at least one digit, and nothing else. On success stores the
// correctly rounded extended value and returns true; returns false when the
// text is not such a number. A value beyond the extended range throws EOverflow.
// Allocates nothing.
bool Decimal_To_Extended(std::string_view text, Extended& value);
