// FloatToStr and Float_To_Chars: 15 significant digits, correctly rounded, in
// the general format with the program's decimal separator.

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <random>
#include <string>

#include "Number_Test_Support.h"
#include "platform/Float_Text.h"
#include "platform/Numbers.h"

namespace {

struct Text_Case {
    long double value;
    const char* text;  // with ',' as the separator
};

std::string With_Separator(const char* text, char separator) {
    std::string s = text;
    for (char& c : s) if (c == ',') c = separator;
    return s;
}

const Text_Case Text_Cases[] = {
    // The format's own examples.
    {0.0001L, "0,0001"},
    {-2.5L, "-2,5"},
    {123, "123"},
    {1e-5L, "1E-5"},
    {1.5e20L, "1,5E20"},
    {-2.25e-7L, "-2,25E-7"},
    {0, "0"},
    {-0.0L, "0"},
    // Values that come from doubles are rounded to 15 digits first.
    {0.1 + 0.2, "0,3"},
    {0.1, "0,1"},
    {1.0 / 3, "0,333333333333333"},
    {2.0L / 3, "0,666666666666667"},
    {-1.11414069710481, "-1,11414069710481"},
    // The plain form ends below 10^15 after rounding.
    {999999999999999.0L, "999999999999999"},
    {999999999999999.4L, "999999999999999"},
    {999999999999999.5L, "1E15"},  // a carry through every digit
    {1e15L, "1E15"},
    {-1e15L, "-1E15"},
    {123456789012345.6L, "123456789012346"},
    {1234567890123456.0L, "1,23456789012346E15"},
    {12345678901234.5L, "12345678901234,5"},
    // ... and starts at 0.0001 after rounding.
    {9.9999999999999999e-5L, "0,0001"},
    {0.000099999999999999L, "9,9999999999999E-5"},
    {0.00012345678901234567L, "0,000123456789012346"},
    {-0.001L, "-0,001"},
    // An exact tie goes to the even digit.
    {0x1p-22L, "2,38418579101562E-7"},          // 2.384185791015625E-7
    {0x1.8p-21L, "7,15255737304688E-7"},        // 7.152557373046875E-7
    {0.5L, "0,5"},
    {1e22L, "1E22"},
    {1e-22L, "1E-22"},
    {1.7976931348623157e308, "1,79769313486232E308"},
    {4.9406564584124654e-324, "4,94065645841247E-324"},
    {2.2250738585072014e-308, "2,2250738585072E-308"},
    {LDBL_MAX, "1,18973149535723E4932"},
    {LDBL_MIN, "3,36210314311209E-4932"},
    {LDBL_TRUE_MIN, "3,64519953188247E-4951"},
    {-LDBL_TRUE_MIN, "-3,64519953188247E-4951"},
};

TEST(FloatToStr, TextsWithEitherSeparator) {
    for (const char separator : {',', '.'}) {
        Separator_Guard guard(separator);
        for (const auto& c : Text_Cases) {
            EXPECT_EQ(FloatToStr(c.value), With_Separator(c.text, separator))
                << "separator '" << separator << "' value " << c.value;
        }
    }
}

// Float_To_Chars writes the same text and nothing beyond its capacity.
TEST(FloatToStr, CharsMatchTheStringAndStayInTheBuffer) {
    Separator_Guard guard(',');
    for (const auto& c : Text_Cases) {
        char buffer[Float_Text_Capacity + 8];
        std::memset(buffer, '#', sizeof buffer);
        const int length = Float_To_Chars(c.value, buffer);
        ASSERT_GT(length, 0);
        ASSERT_LE(length, Float_Text_Capacity);
        EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(length)), c.text);
        for (std::size_t i = Float_Text_Capacity; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], '#');
    }
}

// Double_To_Chars is Float_To_Chars of the widened double, for every double.
TEST(FloatToStr, DoubleTextIsTheWidenedValuesText) {
    Separator_Guard guard(',');
    const auto same = [](double d) {
        char a[Float_Text_Capacity];
        char b[Float_Text_Capacity];
        const int na = Double_To_Chars(d, a);
        const int nb = Float_To_Chars(Extended(d), b);
        return std::string(a, static_cast<std::size_t>(na)) == std::string(b, static_cast<std::size_t>(nb));
    };
    for (const double d : {0.0, -0.0, 1.0, -2.5, 0.1 + 0.2, DBL_MAX, DBL_MIN, DBL_TRUE_MIN, -DBL_TRUE_MIN,
                           HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        EXPECT_TRUE(same(d)) << d;
    }
    std::mt19937_64 random(3);
    for (int i = 0; i < 50000; ++i) {
        const std::uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        ASSERT_TRUE(same(d)) << d;
    }
}

// Over random values of the whole range: the text reads back as the value
// that the C library's correctly rounded 15 digits stand for, holds at most
// 15 significant digits and is in the right form for its size.
void Check_Random_Value(long double v) {
    const std::string text = FloatToStr(v);
    Separator_Guard guard('.');
    const long double read = static_cast<long double>(StrToFloat(text));
    ASSERT_TRUE(Same_Value(read, v == 0 ? 0.0L : Library_15_Digit_Value(v))) << text << " for " << v;
    int digits = 0;
    for (char c : text.substr(0, text.find('E'))) digits += c >= '0' && c <= '9';
    ASSERT_LE(digits, 15 + 4) << text;  // "0.000" leaders at most
    const long double magnitude = fabsl(read);
    const bool plain = magnitude == 0 || (magnitude >= 0.0001L && magnitude < 1e15L);
    ASSERT_EQ(text.find('E') == std::string::npos, plain) << text;
}

TEST(FloatToStr, AgreesWithTheLibraryOnRandomValues) {
    std::mt19937_64 random(77);
    for (int i = 0; i < 25000; ++i) {
        // Random doubles over their whole range, as substituted variables are.
        const std::uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) Check_Random_Value(d);
        // Random extended values of every exponent, denormals included.
        std::uint64_t significand = random();
        const std::uint16_t exponent = static_cast<std::uint16_t>(random() % 0x7fff);
        if (exponent != 0) significand |= std::uint64_t{1} << 63;
        else significand &= ~(std::uint64_t{1} << 63);
        unsigned char raw[sizeof(long double)] = {};
        std::memcpy(raw, &significand, 8);
        std::memcpy(raw + 8, &exponent, 2);
        long double e;
        std::memcpy(&e, raw, sizeof e);
        Check_Random_Value(e);
        // Short decimals near 1, the usual values of a run.
        const long double s = static_cast<long double>(static_cast<double>(random() % 2000001) / 1000.0) - 1000;
        Check_Random_Value(s);
    }
}

// Values next to the 15-digit rounding boundaries, where the fast path must
// hand over to the exact one.
TEST(FloatToStr, AgreesWithTheLibraryNextToTies) {
    std::mt19937_64 random(5);
    for (int i = 0; i < 20000; ++i) {
        // n + 0.5 units of the 15th digit, scaled, and its neighbours.
        const long double n = static_cast<long double>(100000000000000ull + random() % 900000000000000ull);
        const int scale = static_cast<int>(random() % 41) - 20;
        const long double tie = (n + 0.5L) * powl(10, scale - 14);
        for (long double v : {tie, nextafterl(tie, 0), nextafterl(tie, HUGE_VALL)}) Check_Random_Value(v);
    }
}

}  // namespace
