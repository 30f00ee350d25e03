// FloatToStr's text: 15 significant digits, correctly rounded, general format.
// It is made for every substituted variable of every formula evaluation, so
// the whole double range takes a fast path in integer arithmetic with no call
// and no allocation.

#include "platform/Float_Text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/Exact_Digits.h"
#include "platform/Numbers.h"

namespace {
constexpr int Digit_Count = 15;
constexpr std::uint64_t Lowest_Scaled = 100000000000000ull;  // 10^(Digit_Count - 1)
constexpr std::uint64_t Beyond_Scaled = 1000000000000000ull; // 10^Digit_Count

// A GCC and clang extension, the one 128-bit integer the products need.
__extension__ typedef unsigned __int128 Wide;

// 10^q ~ (high:low) x 2^binary_exponent with high:low in [2^127, 2^128),
// truncated. Built by repeated multiplication and division by ten; each step
// truncates once, so after at most 350 steps the relative error stays below
// 2^-118, far inside the rounding margin below.
struct Power_Of_Ten {
    std::uint64_t high;
    std::uint64_t low;
    int binary_exponent;
};
constexpr int Min_Power = -350;
constexpr int Max_Power = 350;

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
constexpr Power_Table Powers;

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

void Slow_Digits(long double m, std::uint64_t& n, int& k) {
    std::uint8_t digits[Digit_Count];
    Exact_Decimal_Digits(m, Digit_Count, digits, k);
    n = 0;
    for (const std::uint8_t d : digits) n = n * 10 + d;
}

// Only a value made outside the checked operations can be one of these.
int Non_Finite_Text(long double v, char* out) {
    const char* text = std::isnan(v) ? "NAN" : v > 0 ? "INF" : "-INF";
    const int length = static_cast<int>(std::strlen(text));
    std::memcpy(out, text, static_cast<std::size_t>(length));
    return length;
}

// v < 10^8 as eight digit values, one per byte, the first digit in the lowest
// byte: the digits are split in parallel lanes of one 64-bit word, so no digit
// goes through memory.
inline std::uint64_t Eight_Digits(std::uint32_t v) {
    const std::uint64_t x = (v / 10000) | (std::uint64_t{v % 10000} << 32);
    const std::uint64_t hundreds = ((x * 10486) >> 20) & 0x0000007F0000007Full;
    const std::uint64_t pairs = ((x - hundreds * 100) << 16) | hundreds;
    const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000Full;
    return ((pairs - tens * 10) << 8) | tens;
}

constexpr std::uint64_t Zero_Chars = 0x3030303030303030ull;

void Store_16(char* p, Wide chars) {
    const auto low = static_cast<std::uint64_t>(chars);
    const auto high = static_cast<std::uint64_t>(chars >> 64);
    std::memcpy(p, &low, 8);
    std::memcpy(p + 8, &high, 8);
}

// |e| < 10^4 for every finite extended value.
char* Write_Exponent(char* p, int e) {
    if (e < 0) {
        *p++ = '-';
        e = -e;
    }
    const int width = e < 10 ? 1 : e < 100 ? 2 : e < 1000 ? 3 : 4;
    for (int i = width - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + e % 10);
        e /= 10;
    }
    return p + width;
}

// The text of (-1)^negative x significand x 2^(biased - 16383 - 63), which is
// value_of(); only the exact slow path and the non-finite texts need that
// value itself, so only they ask for it.
template <class Value_Of>
[[gnu::always_inline]] inline int Text_Of(bool negative, int biased, std::uint64_t significand,
                                          Value_Of value_of, char* out) {
    if (biased == 0 && significand == 0) {
        out[0] = '0';
        return 1;
    }
    std::uint64_t n;
    int k;
    const bool normal = biased != 0 && biased != 0x7fff && (significand >> 63) != 0;
    if (!normal || !Fast_Digits(significand, biased - 16383, n, k)) {
        const long double value = value_of();
        if (!std::isfinite(value)) return Non_Finite_Text(value, out);
        Slow_Digits(fabsl(value), n, k);
    }

    // The 15 digits as the chars of one 128-bit word, first digit lowest,
    // zero bytes beyond them; count = digits without the trailing zeros.
    const std::uint64_t head = Eight_Digits(static_cast<std::uint32_t>(n / 100000000)) >> 8;  // 7
    const std::uint64_t tail = Eight_Digits(static_cast<std::uint32_t>(n % 100000000));       // 8
    int count;
    if (tail != 0) count = Digit_Count - __builtin_clzll(tail) / 8;
    else count = 7 - (__builtin_clzll(head) - 8) / 8;
    const Wide digits = (Wide(head | (tail << 56)) | (Wide(tail >> 8) << 64)) +
                        (Wide(Zero_Chars >> 8) << 64 | Zero_Chars);

    // Whole 16-char stores: what they write past the text stays within
    // Float_Text_Capacity and is not part of the result.
    const char separator = Decimal_Separator();
    char* p = out;
    if (negative) *p++ = '-';
    if (k >= -4 && k < Digit_Count) {
        if (k >= 0) {
            Store_16(p, digits);
            p += k + 1;
            if (count > k + 1) {  // so k <= 13
                *p++ = separator;
                Store_16(p, digits >> (8 * (k + 1)));
                p += count - k - 1;
            }
        } else {
            std::memcpy(p, "0.000", 5);
            p[1] = separator;
            p += 2 + (-k - 1);
            Store_16(p, digits);
            p += count;
        }
    } else {
        Store_16(p, digits);
        ++p;
        if (count > 1) {
            *p++ = separator;
            Store_16(p, digits >> 8);
            p += count - 1;
        }
        *p++ = 'E';
        p = Write_Exponent(p, k);
    }
    return static_cast<int>(p - out);
}
}  // namespace

int Float_To_Chars(Extended value, char* out) {
    // The significand and exponent. A value that the caller has just stored
    // with the FPU cannot be read back by integer loads without a stall, so
    // the usual value, one that a double holds exactly, is taken through the
    // double; any other from the object's bytes.
    const long double v = static_cast<long double>(value);
    const double d = static_cast<double>(v);
    const auto d_bits = std::bit_cast<std::uint64_t>(d);
    const auto d_exponent = static_cast<int>((d_bits >> 52) & 0x7ff);
    if (d == v && d_exponent != 0) {
        return Text_Of((d_bits >> 63) != 0, d_exponent - 1023 + 16383,
                       (d_bits << 11) | (std::uint64_t{1} << 63), [v] { return v; }, out);
    }
    std::uint64_t significand;
    std::uint16_t sign_exponent;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&sign_exponent, reinterpret_cast<const unsigned char*>(&value) + 8, sizeof sign_exponent);
    return Text_Of((sign_exponent & 0x8000) != 0, sign_exponent & 0x7fff, significand,
                   [v] { return v; }, out);
}

int Double_To_Chars(double value, char* out) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto exponent = static_cast<int>((bits >> 52) & 0x7ff);
    if (exponent == 0 || exponent == 0x7ff) return Float_To_Chars(Extended(value), out);
    return Text_Of((bits >> 63) != 0, exponent - 1023 + 16383, (bits << 11) | (std::uint64_t{1} << 63),
                   [value] { return static_cast<long double>(value); }, out);
}
