#pragma once

// The shared reader behind StrToFloat and Decimal_To_Extended: splits a decimal
// number text into sign, significant digits and power of ten, then rounds it
// once to extended. Internal to the platform layer; inline because the formula
// evaluator reads every number literal through it.

#include <cstdint>

struct Decimal_Parts {
    bool negative = false;
    bool has_digits = false;       // a mantissa digit was read
    bool has_point = false;        // the decimal point was read
    bool inexact = false;          // a non-zero digit beyond the kept ones was dropped
    int kept = 0;                  // how many digits significand holds
    std::uint64_t significand = 0; // the first (up to 19) significant digits
    std::int64_t scale = 0;        // value = significand x 10^(scale + exponent)
    std::int64_t exponent = 0;     // the E part, saturated far beyond any range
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

// The exact reading of what the fast path cannot round in one step.
long double Slow_Value(const Decimal_Parts& parts);

// Appends the digits from p on to w (which wraps past 19 digits; the caller
// counts them and reads such a number again). Digit by digit on purpose: the
// evaluator has just written the text char by char, and wider loads of it
// would wait for those stores.
inline const char* Read_Digits(const char* p, const char* end, std::uint64_t& w) {
    for (; p != end && Is_Digit(*p); ++p) w = w * 10 + static_cast<unsigned>(*p - '0');
    return p;
}

// The mantissa [begin, end) digit by digit, for more than 19 significant
// digits: keeps the first 19 and notes whether a dropped one is not zero.
void Scan_Long_Mantissa(const char* begin, const char* end, char point, Decimal_Parts& parts);
}  // namespace decimal_detail

// Reads [sign] mantissa [E [sign] digits] from [p, end), where the mantissa is
// digits with at most one point (the given character). Returns the position
// after the number, or nullptr when an 'E' is not followed by exponent digits.
// A mantissa without digits is left for the caller to judge.
[[gnu::always_inline]] inline const char* Scan_Decimal(const char* p, const char* end, char point, Decimal_Parts& parts) {
    using decimal_detail::Is_Digit;
    if (p != end && (*p == '+' || *p == '-')) parts.negative = *p++ == '-';
    const char* const mantissa = p;
    while (p != end && *p == '0') ++p;  // leading zeros only move the point
    std::uint64_t w = 0;
    const char* first = p;
    p = decimal_detail::Read_Digits(p, end, w);
    std::int64_t kept = p - first;
    if (p != end && *p == point) {
        parts.has_point = true;
        ++p;
        if (kept == 0) {
            first = p;
            while (p != end && *p == '0') ++p;
            parts.scale = first - p;
        }
        first = p;
        p = decimal_detail::Read_Digits(p, end, w);
        parts.scale -= p - first;
        kept += p - first;
    }
    parts.mantissa_begin = mantissa;
    parts.mantissa_end = p;
    parts.has_digits = p - mantissa > (parts.has_point ? 1 : 0);
    if (kept <= decimal_detail::Max_Kept) {
        parts.significand = w;
        parts.kept = static_cast<int>(kept);
    } else {
        parts.scale = 0;
        decimal_detail::Scan_Long_Mantissa(mantissa, p, point, parts);
    }
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool negative = false;
        if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
        if (p == end || !Is_Digit(*p)) return nullptr;
        std::int64_t e = 0;
        for (; p != end && Is_Digit(*p); ++p) {
            if (e < decimal_detail::Exponent_Limit) e = e * 10 + (*p - '0');
        }
        parts.exponent = negative ? -e : e;
    }
    return p;
}

// The correctly rounded value of the parts when one rounding step gets it:
// both operands of the one product or quotient are exact. False when the
// parts need Slow_Value.
[[gnu::always_inline]] inline bool Fast_Decimal_Value(const Decimal_Parts& parts, long double& value) {
    using decimal_detail::Max_Exact_Power;
    using decimal_detail::Power_Of_Ten;
    if (parts.inexact) return false;
    const std::int64_t e10 = parts.scale + parts.exponent;
    const long double w = static_cast<long double>(parts.significand);
    long double v;
    if (e10 >= 0 && e10 <= Max_Exact_Power) {
        v = w * Power_Of_Ten[e10];
    } else if (e10 < 0 && e10 >= -Max_Exact_Power) {
        v = w / Power_Of_Ten[-e10];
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
inline long double Decimal_Value(const Decimal_Parts& parts) {
    long double v;
    if (Fast_Decimal_Value(parts, v)) return v;
    return decimal_detail::Slow_Value(parts);
}
