// What the number layer takes from the machine and the C library, checked at
// run time on every platform it is built for: the x87 unit rounds to the full
// 64-bit significand, and no conversion depends on the process locale.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Number_Test_Support.h"
#include "platform/Decimal_Reader.h"
#include "platform/Exact_Digits.h"
#include "platform/Numbers.h"

namespace {

// volatile keeps the compiler from folding the operations at compile time.
TEST(Portability, TheFpuRoundsToTheExtendedSignificand) {
    volatile long double one = 1.0L;
    volatile long double tiny = 0x1p-63L;  // half a unit in the last place of a double: lost there
    EXPECT_NE(one + tiny, one);
    // (2^32 + 1)^2 = 2^64 + 2^33 + 1: 64 bits keep 2^33, 53 bits lose it.
    volatile long double a = 4294967297.0L;
    EXPECT_EQ(a * a, 0x1p64L + 0x1p33L);
    volatile long double three = 3.0L;
    EXPECT_EQ(one / three, 1.0L / 3.0L);
}

// Sets the process locale to one whose decimal point is ',' (the program's
// toolkit does so from the user's settings) and puts "C" back.
class Comma_Locale : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "Russian_Russia.1251",
                                 "German_Germany.1252"}) {
            if (std::setlocale(LC_ALL, name) != nullptr &&
                std::localeconv()->decimal_point[0] == ',')
                return;
        }
        std::setlocale(LC_ALL, "C");
        if (std::getenv("ODE_REQUIRE_COMMA_LOCALE") != nullptr)
            FAIL() << "no locale with a ',' point";
        GTEST_SKIP() << "no locale with a ',' point on this machine";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(Comma_Locale, TheGeneralReadingIgnoresThePoint) {
    // Each of these takes the general path (more than 19 digits, or a power
    // beyond the exact ones); the compiler's literal is the reference.
    const struct {
        const char* text;
        long double value;
    } cases[] = {
        {"12345678901234567891.5", 12345678901234567891.5L},
        {"0.1000000000000000000000000001", 0.1000000000000000000000000001L},
        {"-3.14159265358979323846264338327950288", -3.14159265358979323846264338327950288L},
        {"1.5e-4940", 1.5e-4940L},
        {"2.5E300", 2.5E300L},
        {".000000000000000000000000000000000000123e10",
         .000000000000000000000000000000000000123e10L},
    };
    for (const auto& c : cases) {
        Extended v;
        ASSERT_TRUE(Decimal_To_Extended(c.text, v)) << c.text;
        EXPECT_TRUE(Same_Value(static_cast<long double>(v), c.value)) << c.text;
    }
}

TEST_F(Comma_Locale, ExactDigitsAreTheSame) {
    // 0.1L is 0.1000000000000000000013552527...; 25 digits round the last up.
    std::uint8_t digits[25];
    int exponent = 0;
    Exact_Decimal_Digits(0.1L, 25, digits, exponent);
    std::string text;
    for (std::uint8_t d : digits) text += static_cast<char>('0' + d);
    EXPECT_EQ(text, "1000000000000000000013553");
    EXPECT_EQ(exponent, -1);
}

}  // namespace
