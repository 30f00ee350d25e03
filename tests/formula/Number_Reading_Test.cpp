// The evaluator reads its numbers with the platform's decimal reader: the
// usual ones (digits with at most one inner point, up to 19 digits) in one
// pass, every other number the general way. Both must give the same,
// correctly rounded value: here the evaluator's value of many number texts is
// compared with the C library's reading of the same text.

#include <gtest/gtest.h>
#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "Formula_Test_Support.h"
#include "formula/Func_Value.h"

namespace {

using Number_Reading_Test = Both_Separators;
RUN_WITH_BOTH_SEPARATORS(Number_Reading_Test);

// A random number text: 1 to 24 digits, often with leading zeros, and a point
// ('.' or the separator in force) at a random place or none.
std::string Random_Number(std::mt19937_64& random) {
    std::string digits;
    const int count = 1 + static_cast<int>(random() % 24);
    const int zeros = random() % 3 == 0 ? static_cast<int>(random() % 6) : 0;
    for (int i = 0; i < zeros; ++i) digits += '0';
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random() % 10);
    if (random() % 4 != 0) {
        const std::size_t at = 1 + random() % digits.size();  // never in front
        if (at < digits.size()) digits.insert(at, 1, random() % 2 ? '.' : Decimal_Separator());
    }
    return digits;
}

// The C library's reading, in the "C" locale with '.' as the point.
Extended Reference_Value(std::string text) {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    for (char& c : text)
        if (c == Decimal_Separator()) c = '.';
    return strtold_l(text.c_str(), nullptr, c_locale);
}

TEST_P(Number_Reading_Test, EveryNumberReadsAsTheLibraryReadsIt) {
    std::mt19937_64 random(GetParam());
    for (int i = 0; i < 20000; ++i) {
        const std::string number = Random_Number(random);
        const Extended want = Reference_Value(number);
        // Alone, signed, and as an operand in the middle of a sum.
        Expect_Outcome(Evaluated(number), want, number);
        Expect_Outcome(Evaluated("-" + number), -want, "-" + number);
        Expect_Outcome(Evaluated("1*" + number + "+0"), want + Extended(0), "1*" + number + "+0");
        if (HasFailure()) return;
    }
}

TEST_P(Number_Reading_Test, EdgesOfTheQuickReading) {
    const struct {
        const char* text;  // '#' is the separator in force
        Expected want;
    } cases[] = {
        {"9999999999999999999", 9999999999999999999.0L},            // 19 digits, above 2^63
        {"18446744073709551615", 18446744073709551615.0L},          // 20 digits
        {"123456789012345678901234", 123456789012345678901234.0L},  // wraps a uint64
        {"0#0003516336918517956", 0.0003516336918517956L},          // 20 digits with the separator
        {"-0#0003516336918517956", -0.0003516336918517956L},
        {"0.1234567890123456789", 0.1234567890123456789L},
        {"0000000000000000000001.5", 1.5L},
        {"2#", 2.0L},
        {"#5", 0.5L},
        {"1#5E3", 1500.0L},
        {"1#2#3", Syntax_Error},
        {"1.2.3", Syntax_Error},
        {"12a", Syntax_Error},
        {"$10", 16.0L},
        {"$", Syntax_Error},
        {"-", Syntax_Error},
    };
    for (const auto& c : cases) Expect_Outcome(Evaluated(With_Separator(c.text)), c.want, c.text);
}

// f(x, y) reads back the number texts it writes: the value equals the C
// library's reading of the text of x.
TEST_P(Number_Reading_Test, FuncValueReadsItsOwnNumberTexts) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t bits = random();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        if (!std::isfinite(x)) continue;
        const Extended want = Reference_Value(FloatToStr(x));
        const Outcome got = Outcome_Of([&] { return Func_Value("x", x, 0); });
        ASSERT_TRUE(got.ok) << got << " at x = " << FloatToStr(x);
        ASSERT_EQ(got.value, static_cast<long double>(want)) << FloatToStr(x);
    }
}

}  // namespace
