/*
 * Finishes the decimal numbers that the inline reader cannot settle with one exact product or
 * quotient, and converts whole texts strictly. A mantissa of more than 19 digits is scanned again
 * for its significand and scale. Parts with dropped digits or a power of ten outside the exact
 * table are then rounded by integer scaling or strtold_l, and the checked variant turns an
 * infinity into EOverflow.
 */
#include "platform/Decimal_Reader.h"

#include <locale.h>

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

namespace decimal_detail {
namespace {
// 10^0 .. 10^19, every power of ten a uint64 holds.
constexpr auto Integer_Power_Of_Ten = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();
}  // namespace

Long_Mantissa Scan_Long_Mantissa(const char* begin, const char* end) {
    Long_Mantissa m{0, 0, false};
    int kept = 0;
    bool after_point = false;
    for (const char* p = begin; p != end; ++p) {
        if (!Is_Digit(*p)) {  // the point
            after_point = true;
            continue;
        }
        const unsigned d = static_cast<unsigned>(*p - '0');
        // Leading zeros use none of the 19 places, but those after the point still lower the
        // scale.
        if (kept == 0 && d == 0) {
            if (after_point) --m.scale;
        } else if (kept < Max_Kept) {
            m.significand = m.significand * 10 + d;
            ++kept;
            if (after_point) --m.scale;
        } else {
            // 12345678901234567890 keeps 1234567890123456789 with scale 1, and stays exact because
            // the dropped digit is 0.
            if (d != 0) m.inexact = true;
            if (!after_point) ++m.scale;
        }
    }
    return m;
}

long double Slow_Value(Decimal_Parts parts) {
    const std::int64_t e10 = parts.scale + parts.exponent;
    if (!parts.inexact && e10 > Max_Exact_Power && e10 - Max_Exact_Power < 20) {
        // Few digits and a large power: part of the power goes into the
        // integer, which stays exact, and one rounding remains.
        const auto at = static_cast<std::size_t>(e10 - Max_Exact_Power);
        const std::uint64_t shift = Integer_Power_Of_Ten[at];
        // Keeps the product from wrapping: 12e30 has e10 = 30, so at = 3 and 12 * 1000 is
        // multiplied by 10^27.
        if (parts.significand <= UINT64_MAX / shift) {
            const long double v =
                static_cast<long double>(parts.significand * shift) * Power_Of_Ten[Max_Exact_Power];
            return parts.negative ? -v : v;
        }
    }
    // The process locale may have ',' as its point, so a "C" locale object
    // reads the rebuilt text.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    // The text repeats the whole mantissa, so digits beyond the kept 19 still affect the rounding.
    std::string text;
    text.reserve(static_cast<std::size_t>(parts.mantissa_end - parts.mantissa_begin) + 16);
    if (parts.negative) text.push_back('-');
    for (const char* p = parts.mantissa_begin; p != parts.mantissa_end; ++p)
        text.push_back(Is_Digit(*p) ? *p : '.');
    // The mantissa text keeps its point, so scale must not be added to this exponent.
    char exponent[24] = {'e'};
    const auto done = std::to_chars(exponent + 1, exponent + sizeof exponent, parts.exponent);
    text.append(exponent, done.ptr);
    return strtold_l(text.c_str(), nullptr, c_locale);
}

long double Checked_Slow_Value(Decimal_Parts parts) {
    const long double v = Slow_Value(parts);
    if (__builtin_isinf(v)) extended_detail::Raise_Overflow();
    return v;
}
}  // namespace decimal_detail

bool Decimal_To_Extended(std::string_view text, Extended& value) {
    const char* const end = text.data() + text.size();
    Decimal_Parts parts;
    const char* stop =
        Scan_Decimal(text.data(), Bounded_Text{end}, Decimal_Points{'.', '.'}, parts);
    // An 'E' without digits gives nullptr, which differs from end; has_digits rejects empty text
    // and a lone sign or point.
    if (stop != end || !parts.has_digits) return false;
    value = Checked_Decimal_Value(parts);
    return true;
}
