// Fifteen_Digit_Value and its integer fast path: the value that reading the
// 15-digit text of a double gives back, the nearest extended to the double
// rounded to 15 significant digits, for the whole range of doubles.

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "Number_Test_Support.h"
#include "platform/Fifteen_Digits.h"
#include "platform/Float_Text.h"
#include "platform/Numbers.h"

namespace {

// The reference: the C library rounds to 15 digits and reads the digits back;
// either zero is read as +0, as the text of a zero is "0".
long double Reference(double v) {
    if (v == 0) return 0.0L;
    return Library_15_Digit_Value(v);
}

std::string Hex(double v) {
    char text[48];
    std::snprintf(text, sizeof text, "%.17g (%a)", v, v);
    return text;
}

// Both roads of the value: the one that is always there and, when it answers,
// the fast one; and, for the binades of the table, the fast pair, which must
// answer where the fast value does and add up to the same value exactly.
void Expect_Read_Back(double v, long& fast_misses) {
    const long double want = Reference(v);
    EXPECT_TRUE(Same_Value(Fifteen_Digit_Value(v), want)) << Hex(v);
    long double fast;
    const bool fast_taken = Fast_Fifteen_Digit_Value(v, fast);
    if (fast_taken)
        EXPECT_TRUE(Same_Value(fast, want)) << Hex(v);
    else
        ++fast_misses;
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const auto* binade = Table_Binade(static_cast<unsigned>(bits >> 52) & 0x7ffu);
    double high, low;
    if (binade != nullptr && Fast_Fifteen_Digit_Pair_In_Binade(bits, *binade, high, low)) {
        EXPECT_TRUE(fast_taken) << Hex(v);
        EXPECT_TRUE(Same_Value(static_cast<long double>(high) + low, want)) << "pair: " << Hex(v);
        EXPECT_EQ(std::signbit(high), std::signbit(v)) << Hex(v);
    } else if (binade != nullptr) {
        EXPECT_FALSE(fast_taken) << "pair: " << Hex(v);
    }
}

TEST(Fifteen_Digit_Value, EdgesOfTheRangeAndOfTheRoundings) {
    const double values[] = {
        0.0, -0.0, 1, -1, 0.5, 2, 1024, 0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3, 1e-5, 1.5e-7,
        DBL_MAX, -DBL_MAX, DBL_MIN, DBL_TRUE_MIN, -DBL_TRUE_MIN, 3 * DBL_TRUE_MIN, 1e-310,
        1e15, 999999999999999.0, 999999999999999.4, 999999999999999.5, 999999999999999.6,
        1e14, 99999999999999.95, 0.0001, 0.00009999999999999995, 123456789012345678.0,
        1e22, 1e23, 1e300, 1e-300, 9007199254740992.0, 9007199254740993.0,
        // Exact ties of the 15-digit rounding.
        1234567890123455.0, 1234567890123465.0, 100000000000000.5, 0x1p-22, 0x1.8p-21,
        // Next to powers of ten and of two.
        std::nextafter(1e10, 0.0), std::nextafter(1e10, 2e10), std::nextafter(1.0, 0.0),
        std::nextafter(1.0, 2.0), std::nextafter(0x1p100, 0.0), std::nextafter(1e-20, 0.0),
    };
    long misses = 0;
    for (const double v : values) {
        Expect_Read_Back(v, misses);
        Expect_Read_Back(-v, misses);
    }
}

TEST(Fifteen_Digit_Value, AgreesWithTheLibraryOverTheWholeRange) {
    std::mt19937_64 random(15);
    long misses[3] = {0, 0, 0};
    const long count = 200000;
    for (long i = 0; i < count; ++i) {
        // Any finite bit pattern; every decade; and ordinary values.
        double v;
        const std::uint64_t bits = random();
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) Expect_Read_Back(v, misses[0]);
        const double decade = std::ldexp(static_cast<double>(random() >> 11), -53) * 630 - 323;
        Expect_Read_Back(std::pow(10.0, decade), misses[1]);
        Expect_Read_Back(std::ldexp(static_cast<double>(random() >> 11), -50) - 4, misses[2]);
        if (HasFailure()) return;
    }
    std::printf("[ read back ] left to the text, of %ld each: %ld bit patterns, %ld over the "
                "decades, %ld between -4 and 4\n",
                count, misses[0], misses[1], misses[2]);
}

// Doubles next to the half-way points of the 15-digit rounding.
TEST(Fifteen_Digit_Value, NearTheHalfWayPoints) {
    std::mt19937_64 random(16);
    long misses = 0;
    for (int i = 0; i < 50000; ++i) {
        const std::uint64_t n = 100000000000000ull + random() % 900000000000000ull;
        const int q = static_cast<int>(random() % 100) - 60;
        char text[48];
        std::snprintf(text, sizeof text, "%llu5E%d", static_cast<unsigned long long>(n), q - 1);
        double v = static_cast<double>(Library_Value(text));
        for (int step = 0; step < 3; ++step) {
            Expect_Read_Back(v, misses);
            v = std::nextafter(v, DBL_MAX);
        }
        if (HasFailure()) return;
    }
}

// The usual values of a run never need the text.
TEST(Fifteen_Digit_Value, OrdinaryValuesTakeTheFastPath) {
    long double fast;
    for (const double v : {0.1, 1.0, 2.5, -3.0, 1e-5, 0.001, 1.11414069710481, 123456.789, 1e10})
        EXPECT_TRUE(Fast_Fifteen_Digit_Value(v, fast)) << v;
}

}  // namespace
