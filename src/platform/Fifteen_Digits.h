#pragma once

// The 15 significant digits of a binary value, and the value that reading
// those digits back gives, both in integer arithmetic: the fast paths of
// FloatToStr's text and of a variable's value in a compiled formula. Inline,
// since both run for every variable of every formula evaluation.

#include <bit>
#include <cstdint>

namespace fifteen_digits_detail {

inline constexpr int Digit_Count = 15;
inline constexpr std::uint64_t Lowest_Scaled = 100000000000000ull;  // 10^(Digit_Count - 1)
inline constexpr std::uint64_t Beyond_Scaled = 1000000000000000ull; // 10^Digit_Count

using Wide = unsigned __int128;

// 10^q ~ (high:low) x 2^binary_exponent with high:low in [2^127, 2^128),
// truncated. Built by repeated multiplication and division by ten; each step
// truncates once, so after at most 350 steps the relative error stays below
// 2^-118, far inside the rounding margin below.
struct Power_Of_Ten {
    std::uint64_t high;
    std::uint64_t low;
    int binary_exponent;
};
inline constexpr int Min_Power = -350;
inline constexpr int Max_Power = 350;

struct Power_Table {
    Power_Of_Ten entries[Max_Power - Min_Power + 1];

    constexpr Power_Table() : entries() {
        constexpr Wide Low_Mask = ~std::uint64_t{0};
        Wide f = Wide(1) << 127;
        int b = -127;
        entries[-Min_Power] = {std::uint64_t(f >> 64), std::uint64_t(f), b};
        for (int q = 1; q <= Max_Power; ++q) {
            const Wide low = (f & Low_Mask) * 10;
            const Wide high = (f >> 64) * 10 + (low >> 64);  // f x 10 = high:low64, 131-132 bits
            const int s = (high >> 67) != 0 ? 4 : 3;
            f = (high << (64 - s)) | ((low & Low_Mask) >> s);
            b += s;
            entries[q - Min_Power] = {std::uint64_t(f >> 64), std::uint64_t(f), b};
        }
        f = Wide(1) << 127;
        b = -127;
        for (int q = -1; q >= Min_Power; --q) {
            const Wide d = f / 10;  // in [2^123.6, 2^124.7)
            const unsigned r = unsigned(f % 10);
            const int s = (d >> 124) != 0 ? 3 : 4;
            f = (d << s) | ((Wide(r) << s) / 10);
            b -= s;
            entries[q - Min_Power] = {std::uint64_t(f >> 64), std::uint64_t(f), b};
        }
    }
};
inline constexpr Power_Table Powers;

// m x 2^(e2 - 63) (m with its top bit set) rounded to 15 digits as
// n x 10^(k - 14), 10^14 <= n < 10^15. With k0 = floor(e2 log10 2), which is
// the decimal exponent or one below it, t = m x 2^(e2-63) x 10^(14-k0) lies in
// [10^14, 10^16). It is formed as a fixed-point number with more than 70
// fraction bits and an error below 2^-66; the rounding is sure unless the
// dropped part lies within 2^-60 of one half (ties included), and those few
// values take the exact slow path.
[[gnu::always_inline]] inline bool Fast_Digits(std::uint64_t m, int e2, std::uint64_t& n, int& k) {
    // Exact for every exponent of the format.
    k = static_cast<int>((static_cast<std::int64_t>(e2) * 1292913986) >> 32);
    const int q = Digit_Count - 1 - k;
    if (q < Min_Power || q > Max_Power) return false;
    const Power_Of_Ten& p = Powers.entries[q - Min_Power];
    const Wide top = Wide(m) * p.high + ((Wide(m) * p.low) >> 64);
    // t = top x 2^-shift; with top in [2^126, 2^128) and t below 2^54 the
    // shift lies near 72..82, so whole and fraction come from 64-bit shifts.
    const int s = -(e2 + 1 + p.binary_exponent) - 64;
    if (s < 1 || s > 56) return false;
    const auto top_high = static_cast<std::uint64_t>(top >> 64);
    const auto top_low = static_cast<std::uint64_t>(top);
    const std::uint64_t whole = top_high >> s;
    // The first 64 fraction bits; the rest only sharpen what the margin covers.
    const std::uint64_t fraction = (top_high << (64 - s)) | (top_low >> s);
    constexpr std::uint64_t Half = std::uint64_t{1} << 63;
    constexpr std::uint64_t Margin = 16;  // 2^-60
    bool up;
    if (whole >= Beyond_Scaled) {
        // Sixteen digits: the last one is dropped as well.
        n = whole / 10;
        const std::uint64_t last = whole % 10;
        if ((last == 5 && fraction < Margin) || (last == 4 && fraction > ~Margin)) return false;
        up = last >= 5;
        ++k;
    } else {
        n = whole;
        if ((fraction > Half ? fraction - Half : Half - fraction) < Margin) return false;
        up = fraction > Half;
    }
    if (up) ++n;
    if (n == Beyond_Scaled) {
        n = Lowest_Scaled;
        ++k;
    }
    return n >= Lowest_Scaled && n < Beyond_Scaled;
}


// How a binade [2^e2, 2^(e2+1)) of values m x 2^(e2 - 63) (m with its top
// bit set) is taken to its 15 digits and back. The scale 10^q brings a value
// to t = value x 10^q in [10^14, 10^15): q = 14 - k0, where k0 =
// floor(e2 log10 2) is the decimal exponent or one below it, or one less for
// the values at or above the power of ten inside the binade (m >= Threshold).
struct Read_Back_Scale {
    std::uint64_t High;  // 10^q ~ (High:Low) x 2^b, as in Powers
    std::uint64_t Low;
    int Shift;           // t = (m x (High:Low) / 2^64) / 2^(64 + Shift)
    double Step;         // 10^-q x 2^(-1 - e2): see Read_Back_Significand
};
struct Read_Back_Binade {
    std::uint64_t Threshold;  // the smallest m at or above the power of ten, roughly
    Read_Back_Scale Scale[2];
};

constexpr Read_Back_Scale Make_Read_Back_Scale(int e2, int q) {
    const Power_Of_Ten& p = Powers.entries[q - Min_Power];
    // 10^-q ~ High' x 2^(64 + b') with High' in [2^63, 2^64); Step is that
    // times 2^(-1 - e2), rounded to a double.
    const Power_Of_Ten& r = Powers.entries[-q - Min_Power];
    std::uint64_t mantissa = (r.high >> 11) + ((r.high >> 10) & 1);
    int exponent = 63 + 64 + r.binary_exponent - 1 - e2;
    if (mantissa >> 53) {
        mantissa >>= 1;
        ++exponent;
    }
    const std::uint64_t bits = (static_cast<std::uint64_t>(exponent + 1023) << 52) |
                               (mantissa & ((std::uint64_t{1} << 52) - 1));
    return {p.high, p.low, -(e2 + 1 + p.binary_exponent) - 64, std::bit_cast<double>(bits)};
}

constexpr Read_Back_Binade Make_Read_Back_Binade(int e2) {
    const int k0 = static_cast<int>((static_cast<std::int64_t>(e2) * 1292913986) >> 32);
    // 10^(k0 + 1) > 2^e2; it lies in this binade when its High:Low x 2^b
    // has b = e2 - 127, and then m reaches it from about High on.
    const Power_Of_Ten& power = Powers.entries[k0 + 1 - Min_Power];
    const std::uint64_t threshold = power.binary_exponent == e2 - 127 ? power.high : ~std::uint64_t{0};
    return {threshold,
            {Make_Read_Back_Scale(e2, Digit_Count - 1 - k0), Make_Read_Back_Scale(e2, Digit_Count - 2 - k0)}};
}

// The binades of the usual values, made at compile time; the others are made
// when asked for.
inline constexpr int Table_Min_E2 = -200;
inline constexpr int Table_Max_E2 = 200;
struct Read_Back_Table {
    Read_Back_Binade entries[Table_Max_E2 - Table_Min_E2 + 1];
    constexpr Read_Back_Table() : entries() {
        for (int e2 = Table_Min_E2; e2 <= Table_Max_E2; ++e2)
            entries[e2 - Table_Min_E2] = Make_Read_Back_Binade(e2);
    }
};
inline constexpr Read_Back_Table Read_Back_Binades;

// The significand, in the same binade, of the value that reading the 15-digit
// text of m x 2^(e2 - 63) gives. With t = whole + fraction / 2^64 the scaled
// value (formed to within 2^-66, as in Fast_Digits) and n its nearest integer,
// the read-back value is v = n x 10^-q = value + r x 10^-q with r = n - t,
// which in units of the last bit of m is r x 10^-q x 2^(63 - e2) = (r x 2^64)
// x Step, below 2^17. As a 64-bit fixed-point number r x 2^64 is -fraction
// whichever way n rounds, and a double takes the product to within 2^-34.
// The roundings are sure unless the fraction lies within 2^-60 of one half or
// the product within 2^-26 of a half-way point between two integers (the
// exact ties among them): false then, and when v leaves the binade (only
// next to a power of two) or t falls outside [10^14, 10^15).
[[gnu::always_inline]] inline bool Read_Back_Significand(std::uint64_t m, const Read_Back_Binade& binade,
                                                         std::uint64_t& significand) {
    const Read_Back_Scale& scale = binade.Scale[m >= binade.Threshold ? 1 : 0];
    const Wide top = Wide(m) * scale.High + ((Wide(m) * scale.Low) >> 64);
    const int s = scale.Shift;
    const auto top_high = static_cast<std::uint64_t>(top >> 64);
    const auto top_low = static_cast<std::uint64_t>(top);
    const std::uint64_t whole = top_high >> s;
    const std::uint64_t fraction = (top_high << (64 - s)) | (top_low >> s);
    constexpr std::uint64_t Half = std::uint64_t{1} << 63;
    constexpr std::uint64_t Margin = 16;  // 2^-60
    const bool sure_digits = fraction - (Half - Margin) >= 2 * Margin && whole - Lowest_Scaled < Beyond_Scaled - Lowest_Scaled;
    const double change = static_cast<double>(static_cast<std::int64_t>(0 - fraction)) * scale.Step;
    // Rounded to an integer by the magic number 1.5 x 2^52, whose last bit is
    // worth 1: the integer is the difference of the bit patterns.
    constexpr double Magic = 0x1.8p52;
    const double rounded = change + Magic;
    const double rest = change - (rounded - Magic);
    const bool sure_value = rest < 0.5 - 0x1p-26 && rest > -0.5 + 0x1p-26;
    significand = m + (std::bit_cast<std::uint64_t>(rounded) - std::bit_cast<std::uint64_t>(Magic));
    return sure_digits && sure_value && (significand >> 63) != 0;
}

}  // namespace fifteen_digits_detail

// The 80-bit pattern of the extended value that reading the 15-digit text of
// value gives (value rounded to 15 significant digits, read back as the
// nearest extended; either zero gives +0), computed without the text: false
// where that is not sure (near half-way points of either rounding: about one
// value in 10^15 drawn at random, and the exact ties) and for a value that is
// not finite.
[[gnu::always_inline]] inline bool Fast_Fifteen_Digit_Bits(double value, std::uint64_t& significand,
                                                           std::uint64_t& sign_exponent) {
    using namespace fifteen_digits_detail;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto exponent = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    std::uint64_t m;
    int e2;
    if (__builtin_expect(exponent != 0, 1)) {
        if (exponent == 0x7ff) return false;
        m = (fraction << 11) | (std::uint64_t{1} << 63);
        e2 = exponent - 1023;
    } else {
        if (fraction == 0) {  // either zero: its text is "0"
            significand = 0;
            sign_exponent = 0;
            return true;
        }
        const int shift = __builtin_clzll(fraction);  // a subnormal: normalized here
        m = fraction << shift;
        e2 = -1011 - shift;
    }
    if (__builtin_expect(e2 >= Table_Min_E2 && e2 <= Table_Max_E2, 1)) {
        if (!Read_Back_Significand(m, Read_Back_Binades.entries[e2 - Table_Min_E2], significand)) return false;
    } else {
        if (e2 < -1074 || e2 > 1023) return false;
        if (!Read_Back_Significand(m, Make_Read_Back_Binade(e2), significand)) return false;
    }
    sign_exponent = static_cast<std::uint64_t>(e2 + 16383) | ((bits >> 63) << 15);
    return true;
}
