/*
 * Turns an extended number into decimal text and builds the widest texts such numbers can take.
 * Number_Text takes 18 digits, rounds them to the precision, drops trailing zeros and then picks a
 * scientific or plain form by the decimal exponent. Widest_Number_Texts mirrors those forms with
 * the same clamp and padding limit, so a change to either function's layout must be made in both.
 */
#include "runs/Number_Text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Exact_Digits.h"
#include "platform/Numbers.h"

namespace {
constexpr int Min_Precision = 2;
constexpr int Max_Precision = 18;
constexpr int Max_Padded_Exponent = 4;  // wider settings leave the exponent unpadded
constexpr int Double_Exponent_Digits = 3;    // 1E-324 .. 1,8E308
constexpr int Extended_Exponent_Digits = 4;  // 3,6E-4951 .. 1,2E4932
}  // namespace

std::string Number_Text(Extended value, int precision, int exponent_digits) {
    precision = std::clamp(precision, Min_Precision, Max_Precision);
    const long double v = static_cast<long double>(value);
    // Negative zero compares equal too, so it loses its sign.
    if (v == 0) return "0";
    // NaN is tested first: it fails v > 0 and would otherwise come out as -INF.
    if (!std::isfinite(v)) return std::isnan(v) ? "NAN" : v > 0 ? "INF" : "-INF";

    // First the 18 nearest digits, then the cut to the precision with the
    // first dropped digit rounding half up: 0.d1d2...dk x 10^E.
    std::uint8_t d[Max_Precision];
    int e = 0;
    Exact_Decimal_Digits(v, Max_Precision, d, e);
    int E = e + 1;
    if (precision < Max_Precision && d[precision] >= 5) {
        int i = precision - 1;
        while (i >= 0 && d[i] == 9) d[i--] = 0;
        if (i >= 0) {
            ++d[i];
        } else {
            // Every kept digit was 9: at precision 3, 9,996 becomes 1 0 0 with E going from 1 to
            // 2, shown as 10.
            d[0] = 1;
            ++E;
        }
    }
    int k = precision;
    while (k > 1 && d[k - 1] == 0) --k;

    const char separator = Decimal_Separator();
    std::string text;
    if (v < 0) text.push_back('-');
    const auto digit = [&](int i) { return static_cast<char>('0' + d[i]); };
    // 0,000123 has E = -3 and stays plain; 0,0000123 has E = -4 and becomes 1,23E-5.
    if (E > precision || E < -3) {
        text.push_back(digit(0));
        if (k > 1) {
            text.push_back(separator);
            for (int i = 1; i < k; ++i) text.push_back(digit(i));
        }
        text.push_back('E');
        const int shown = E - 1;
        if (shown < 0) text.push_back('-');
        std::string exponent = std::to_string(shown < 0 ? -shown : shown);
        // The size test also keeps the unsigned subtraction below from wrapping.
        if (exponent_digits <= Max_Padded_Exponent && static_cast<int>(exponent.size()) < exponent_digits)
            exponent.insert(0, static_cast<std::size_t>(exponent_digits) - exponent.size(), '0');
        text += exponent;
    } else if (E <= 0) {
        text.push_back('0');
        text.push_back(separator);
        text.append(static_cast<std::size_t>(-E), '0');
        for (int i = 0; i < k; ++i) text.push_back(digit(i));
    } else {
        // Puts back integer zeros that the trimming dropped: 1200 has k = 2 and E = 4.
        for (int i = 0; i < E; ++i) text.push_back(i < k ? digit(i) : '0');
        if (k > E) {
            text.push_back(separator);
            for (int i = E; i < k; ++i) text.push_back(digit(i));
        }
    }
    return text;
}

std::vector<std::string> Widest_Number_Texts(int precision, int exponent_digits,
                                             Number_Range range) {
    precision = std::clamp(precision, Min_Precision, Max_Precision);
    const std::string separator(1, Decimal_Separator());
    const auto zeros = [](int n) { return std::string(static_cast<std::size_t>(n), '0'); };
    int exponent =
        range == Number_Range::Double ? Double_Exponent_Digits : Extended_Exponent_Digits;
    // Padding can exceed the range's own digits: 4 on a double column gives E-0000.
    if (exponent_digits <= Max_Padded_Exponent) exponent = std::max(exponent, exponent_digits);
    return {
        // -d,dd…dE-ddd
        "-0" + separator + zeros(precision - 1) + "E-" + zeros(exponent),
        // -0,000dd…d: the smallest E before the scientific form
        "-0" + separator + zeros(3 + precision),
        // -d,dd…d: all digits with the separator among them
        "-" + zeros(precision) + separator,
    };
}
