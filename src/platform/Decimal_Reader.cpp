#include "platform/Decimal_Reader.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Numbers.h"

namespace decimal_detail {
namespace {
constexpr std::uint64_t Integer_Power_Of_Ten[20] = {
    1ull,
    10ull,
    100ull,
    1000ull,
    10000ull,
    100000ull,
    1000000ull,
    10000000ull,
    100000000ull,
    1000000000ull,
    10000000000ull,
    100000000000ull,
    1000000000000ull,
    10000000000000ull,
    100000000000000ull,
    1000000000000000ull,
    10000000000000000ull,
    100000000000000000ull,
    1000000000000000000ull,
    10000000000000000000ull,
};
}  // namespace

void Scan_Long_Mantissa(const char* begin, const char* end, char point, Decimal_Parts& parts) {
    bool after_point = false;
    for (const char* p = begin; p != end; ++p) {
        if (*p == point) {
            after_point = true;
            continue;
        }
        const unsigned d = static_cast<unsigned>(*p - '0');
        if (parts.kept == 0 && d == 0) {
            if (after_point) --parts.scale;
        } else if (parts.kept < Max_Kept) {
            parts.significand = parts.significand * 10 + d;
            ++parts.kept;
            if (after_point) --parts.scale;
        } else {
            if (d != 0) parts.inexact = true;
            if (!after_point) ++parts.scale;
        }
    }
}

long double Slow_Value(const Decimal_Parts& parts) {
    const std::int64_t e10 = parts.scale + parts.exponent;
    if (!parts.inexact && e10 > Max_Exact_Power && e10 - Max_Exact_Power < 20) {
        // Few digits and a large power: part of the power goes into the
        // integer, which stays exact, and one rounding remains.
        const std::uint64_t shift = Integer_Power_Of_Ten[e10 - Max_Exact_Power];
        if (parts.significand <= UINT64_MAX / shift) {
            const long double v =
                static_cast<long double>(parts.significand * shift) * Power_Of_Ten[Max_Exact_Power];
            return parts.negative ? -v : v;
        }
    }
    // The C library reads the point of the process locale, which may be ','.
    // So the text it reads has no point: the digits after it move into the
    // power, which names the same number.
    std::string text;
    text.reserve(static_cast<std::size_t>(parts.mantissa_end - parts.mantissa_begin) + 24);
    if (parts.negative) text.push_back('-');
    std::int64_t exponent = parts.exponent;
    bool after_point = false;
    for (const char* p = parts.mantissa_begin; p != parts.mantissa_end; ++p) {
        if (!Is_Digit(*p)) {
            after_point = true;
            continue;
        }
        text.push_back(*p);
        if (after_point) --exponent;
    }
    char power[24] = {'e'};
    const auto done = std::to_chars(power + 1, power + sizeof power, exponent);
    text.append(power, done.ptr);
    return std::strtold(text.c_str(), nullptr);
}
}  // namespace decimal_detail

bool Decimal_To_Extended(std::string_view text, Extended& value) {
    const char* const end = text.data() + text.size();
    Decimal_Parts parts;
    const char* stop = Scan_Decimal(text.data(), end, '.', parts);
    if (stop != end || !parts.has_digits) return false;
    long double v;
    if (__builtin_expect(!Fast_Decimal_Value(parts, v), 0)) {
        v = decimal_detail::Slow_Value(parts);
        if (__builtin_isinf(v)) extended_detail::Raise_Overflow();
    }
    value = v;
    return true;
}
