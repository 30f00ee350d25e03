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

// GCC and clang extensions, the 128-bit integers the products need.
__extension__ typedef unsigned __int128 Wide;
__extension__ typedef __int128 Signed_Wide;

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
// bit set) is taken to its 15 digits and back. A scale 10^q brings a value to
// t = value x 10^q: with k0 = floor(e2 log10 2), which is the decimal
// exponent or one below it, q = 14 - k0 puts t into [10^14, 10^16), and one
// less into [10^14, 10^15) for the values whose t was 10^15 or more.
struct Read_Back_Scale {
    // 10^q x 2^(e2 - 63) x 2^128 = High:Low, truncated, so that m x (High:Low)
    // is t x 2^128: see Scaled.
    std::uint64_t High;
    std::uint64_t Low;
    // 10^-q x 2^(-1 - e2) = Step_Fixed x 2^-(96 + Step_Shift), Step_Fixed in
    // [2^62, 2^63): see Read_Back_Change.
    std::int64_t Step_Fixed;
    std::int64_t Step_Half;  // 2^(31 + Step_Shift), the rounding's half
    std::int32_t Step_Shift;
};
struct Read_Back_Binade {
    Read_Back_Scale Scale[2];  // q = 14 - k0, then 13 - k0
    // From about this m on, the value is at or above the power of ten 10^(k0 + 1)
    // inside the binade and takes the second scale (beyond m: none inside).
    std::uint64_t Threshold;
};

constexpr Read_Back_Scale Make_Read_Back_Scale(int e2, int q) {
    const Power_Of_Ten& p = Powers.entries[q - Min_Power];
    // 10^q x 2^(e2 - 63) x 2^128 = (p.high:p.low) x 2^(b + e2 + 65); the
    // exponent is negative for every binade (t lies below 2^54, m x (High:Low)
    // below 2^182).
    const int shift = -(e2 + 65 + p.binary_exponent);
    if (shift < 1 || shift > 63) throw "a read-back scale out of its range";
    const Wide scale = ((Wide(p.high) << 64) | p.low) >> shift;
    // 10^-q ~ (High':Low') x 2^b' ~ (High' / 2) x 2^(65 + b'), so the step
    // 10^-q x 2^(-1 - e2) is (High' / 2) x 2^(64 + b' - e2).
    const Power_Of_Ten& r = Powers.entries[-q - Min_Power];
    const int step_shift = e2 - r.binary_exponent - 64 - 96;
    if (step_shift < 0 || step_shift > 30) throw "a read-back step out of its range";
    return {std::uint64_t(scale >> 64), std::uint64_t(scale), static_cast<std::int64_t>(r.high >> 1),
            std::int64_t{1} << (31 + step_shift), step_shift};
}

constexpr Read_Back_Binade Make_Read_Back_Binade(int e2) {
    const int k0 = static_cast<int>((static_cast<std::int64_t>(e2) * 1292913986) >> 32);
    // 10^(k0 + 1) > 2^e2; it lies in this binade when its High:Low x 2^b has
    // b = e2 - 127, and then m reaches it from about High on (the check of
    // the scaled value catches an m that is one off).
    const Power_Of_Ten& power = Powers.entries[k0 + 1 - Min_Power];
    const std::uint64_t threshold = power.binary_exponent == e2 - 127 ? power.high : ~std::uint64_t{0};
    return {{Make_Read_Back_Scale(e2, Digit_Count - 1 - k0), Make_Read_Back_Scale(e2, Digit_Count - 2 - k0)},
            threshold};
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

// t = whole + fraction / 2^64 for one scale, from below and within 2^-62.5
// of it: the scale's power of ten is within 2^-118 of 10^q (2^-64.8 of t
// below 10^16), its truncation to the integer High:Low drops less than m
// units of 2^-128 of t, and the low product's less than 2^-64.
[[gnu::always_inline]] inline void Scaled(std::uint64_t m, const Read_Back_Scale& scale, std::uint64_t& whole,
                                          std::uint64_t& fraction) {
    const Wide top = Wide(m) * scale.High + ((Wide(m) * scale.Low) >> 64);
    whole = static_cast<std::uint64_t>(top >> 64);
    fraction = static_cast<std::uint64_t>(top);
}

// The read-back value of m x 2^(e2 - 63), the value that reading its 15-digit
// text gives, as m + change in units of the last bit of m. With t = whole +
// fraction / 2^64 the scaled value in [10^14, 10^15) and n its nearest
// integer, the read-back value is v = n x 10^-q = value + r x 10^-q with
// r = n - t, which in those units is r x 10^-q x 2^(63 - e2) = (r x 2^64) x
// Step, below 2^17. As a 64-bit fixed-point number r x 2^64 is -fraction
// whichever way n rounds; its product with the fixed-point step is taken to
// 2^-32, within two units. The roundings are sure unless the fraction lies
// within 2^-60 of one half or the product within 2^-26 of a half-way point
// between two integers (the exact ties among them): false then, and when
// m + change leaves the binade (only next to a power of two), where the
// units of the rounding differ.
[[gnu::always_inline]] inline bool Read_Back_Change(std::uint64_t m, const Read_Back_Binade& binade,
                                                    std::int64_t& change) {
    // A branch, not a select: the first scale is the usual one (always, in a
    // binade without a power of ten), and the products need not wait for the
    // threshold's load and comparison.
    const Read_Back_Scale* scale = &binade.Scale[0];
    if (m >= binade.Threshold) [[unlikely]]
        scale = &binade.Scale[1];
    std::uint64_t whole;
    std::uint64_t fraction;
    Scaled(m, *scale, whole, fraction);
    constexpr std::uint64_t Half = std::uint64_t{1} << 63;
    constexpr std::uint64_t Margin = 16;  // 2^-60
    const bool sure_digits =
        fraction - (Half - Margin) >= 2 * Margin && whole - Lowest_Scaled < Beyond_Scaled - Lowest_Scaled;
    // (r x 2^64) x Step x 2^32, floored, then rounded at its 32 fraction bits.
    const auto r = static_cast<std::int64_t>(0 - fraction);
    // The half added before the shift, which is the same.
    const auto product = static_cast<std::int64_t>((static_cast<Signed_Wide>(r) * scale->Step_Fixed) >> 64);
    const std::int64_t rounded = product + scale->Step_Half;
    constexpr std::uint32_t Value_Margin = 64;  // 2^-26
    const auto below = static_cast<std::uint32_t>(rounded >> scale->Step_Shift);
    const bool sure_value = static_cast<std::uint32_t>(below + Value_Margin) >= 2 * Value_Margin;
    change = rounded >> (scale->Step_Shift + 32);
    // A carry out wraps to below 2^17, a borrow leaves the top bit clear.
    const bool same_binade = ((m + static_cast<std::uint64_t>(change)) >> 63) != 0;
    return sure_digits & sure_value & same_binade;
}


}  // namespace fifteen_digits_detail

// The value that reading the 15-digit text of a value gives (the value rounded
// to 15 significant digits, read back as the nearest extended; either zero
// gives +0), computed without the text: false where that is not sure (near
// half-way points of either rounding: about one value in 10^15 drawn at
// random, and the exact ties), for a value that is not finite, and for one
// below 2^-959, whose steps a double may not hold. The binades of the table
// (2^-200 to 2^201) are made at compile time, the others are the caller's
// (an outer binade made when asked for).

// The read-back value of a normal value of the binade given (the value's
// bits, whose exponent field is the binade's) as value + step: the sum of the
// two doubles is that extended value exactly (it differs from value in its
// last 11 bits and below at most by 2^17 of them).
[[gnu::always_inline]] inline bool Fast_Fifteen_Digit_Step_In_Binade(
    std::uint64_t bits, const fifteen_digits_detail::Read_Back_Binade& binade, double& step) {
    using namespace fifteen_digits_detail;
    const std::uint64_t m = (bits << 11) | (std::uint64_t{1} << 63);
    std::int64_t change;
    if (!Read_Back_Change(m, binade, change)) return false;
    // The unit of the last bit of m, 2^(e2 - 63), a normal double here, with
    // the sign of the value, which the change takes.
    const double unit = std::bit_cast<double>((bits & (std::uint64_t{0xfff} << 52)) - (std::uint64_t{63} << 52));
    step = static_cast<double>(change) * unit;
    return true;
}

// The same value as a pair whose sum in extended is that value exactly, with
// no conversion on the way: low = bias + step, its bits those of the bias
// plus the change, and high = value - bias, where bias = 1.5 x 2^(e2 - 11)
// with the value's sign, whose last bit is the change's unit. Both exact:
// high keeps the 53 bits of value's grid and its sign; low's change stays
// far inside the bias's binade (below 2^17 units of 2^51).
[[gnu::always_inline]] inline bool Fast_Fifteen_Digit_Pair_In_Binade(
    std::uint64_t bits, const fifteen_digits_detail::Read_Back_Binade& binade, double& high, double& low) {
    using namespace fifteen_digits_detail;
    const std::uint64_t m = (bits << 11) | (std::uint64_t{1} << 63);
    std::int64_t change;
    if (!Read_Back_Change(m, binade, change)) return false;
    const std::uint64_t bias = ((bits & (std::uint64_t{0xfff} << 52)) - (std::uint64_t{11} << 52)) |
                               (std::uint64_t{1} << 51);
    high = std::bit_cast<double>(bits) - std::bit_cast<double>(bias);
    low = std::bit_cast<double>(bias + static_cast<std::uint64_t>(change));
    return true;
}

// The binade of the table whose values have the exponent field given, or
// nullptr where the table has none (zero and subnormals among them).
inline const fifteen_digits_detail::Read_Back_Binade* Table_Binade(unsigned exponent_field) {
    using namespace fifteen_digits_detail;
    const int e2 = static_cast<int>(exponent_field) - 1023;
    if (e2 < Table_Min_E2 || e2 > Table_Max_E2) return nullptr;
    return &Read_Back_Binades.entries[e2 - Table_Min_E2];
}

// The read-back value as value + step for the value whose bit pattern is
// bits, zero included, from the table's binade or outer.
[[gnu::always_inline]] inline bool Fast_Fifteen_Digit_Step_Of_Bits(
    std::uint64_t bits, double& step, const fifteen_digits_detail::Read_Back_Binade* outer = nullptr) {
    using namespace fifteen_digits_detail;
    if (__builtin_expect((bits << 1) == 0, 0)) {  // either zero: its text is "0"
        step = 0.0;
        return true;
    }
    const Read_Back_Binade* binade = Table_Binade(static_cast<unsigned>((bits >> 52) & 0x7ff));
    if (binade == nullptr) binade = outer;
    if (binade == nullptr) return false;
    return Fast_Fifteen_Digit_Step_In_Binade(bits, *binade, step);
}

// The same for a double.
[[gnu::always_inline]] inline bool Fast_Fifteen_Digit_Step(double value, double& step,
                                                           const fifteen_digits_detail::Read_Back_Binade* outer = nullptr) {
    return Fast_Fifteen_Digit_Step_Of_Bits(std::bit_cast<std::uint64_t>(value), step, outer);
}
