// FloatToStr's text: 15 significant digits, correctly rounded, general format.
// It is made for every substituted variable of every formula evaluation, so
// the whole double range takes a fast path in integer arithmetic with no call
// and no allocation.

#include "platform/Float_Text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/Decimal_Reader.h"
#include "platform/Exact_Digits.h"
#include "platform/Fifteen_Digits.h"
#include "platform/Numbers.h"

namespace {
using namespace fifteen_digits_detail;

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

namespace {
// The fast way for the binades outside the table: from 2^-959 on (where a
// double holds the steps) up to the largest.
bool Outer_Fast_Step(double value, double& step) {
    int exponent;
    std::frexp(value, &exponent);
    const int e2 = exponent - 1;
    if (!std::isfinite(value) || e2 < -959) return false;
    const fifteen_digits_detail::Read_Back_Binade binade = fifteen_digits_detail::Make_Read_Back_Binade(e2);
    return Fast_Fifteen_Digit_Step(value, step, &binade);
}
}  // namespace

bool Fast_Fifteen_Digit_Value(double value, long double& result) {
    double step;
    if (!Fast_Fifteen_Digit_Step(value, step) && !Outer_Fast_Step(value, step)) return false;
    result = static_cast<long double>(value) + step;
    return true;
}

bool Other_Fifteen_Digit_Step(double value, double& step) {
    if (!std::isfinite(value)) return false;
    if (Outer_Fast_Step(value, step)) return true;
    const long double v = Fifteen_Digit_Value(value);
    // Exact in extended: v and value lie on the same grid of 2^-63 of value's
    // binade or of the next one.
    step = static_cast<double>(v - value);
    const long double sum = static_cast<long double>(value) + step;
    return std::memcmp(&sum, &v, 10) == 0;
}

long double Fifteen_Digit_Value(double value) {
    long double v;
    if (Fast_Fifteen_Digit_Value(value, v)) return v;
    if (!std::isfinite(value)) return value;
    // The digits the text holds, as "<15 digits>E<exponent>", read by the
    // reader of number texts.
    std::uint64_t n;
    int k;
    Slow_Digits(std::fabs(static_cast<long double>(value)), n, k);
    char text[48];
    const int length = std::snprintf(text, sizeof text, "%s%lluE%d", value < 0 ? "-" : "",
                                     static_cast<unsigned long long>(n), k - (Digit_Count - 1));
    Extended read = 0;
    Decimal_To_Extended(std::string_view(text, static_cast<std::size_t>(length)), read);
    return read.Value();
}
