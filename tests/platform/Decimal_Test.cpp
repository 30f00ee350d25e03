// The '.'-point decimal reader of the formula evaluator: its grammar, its
// range and its rounding, against the compiler's own literals and the C
// library's reading.

#include <gtest/gtest.h>

#include <cfloat>
#include <random>
#include <string>

#include "Number_Test_Support.h"
#include "platform/Decimal_Reader.h"
#include "platform/Numbers.h"

namespace {

// Holds two readers of decimal text to the same values: a general one that takes a whole text or
// rejects it, and a plain one that reads a number at a moving pointer and declines what it does
// not handle. Fixed tables pin down the accepted forms, the rounding and the ends of the range.
// Random_Text then feeds seeded texts to both readers, with Library_Value as the outside
// reference. The plain reader's results are also compared with the general one's, since a declined
// text is meant to go there.
struct Grammar_Case {
    const char* text;
    bool accepted;
};

TEST(Decimal_To_Extended, AcceptsOnlyTheNumberGrammar) {
    const Grammar_Case cases[] = {
        {"0", true},       {"+5", true},      {"-0.5", true},    {"1.0E5", true},
        {"1e5", true},     {"1E+5", true},    {"1E-05", true},   {"00012.500", true},
        {"5.", true},      {".5", true},      {"", false},       {"+", false},
        {"-", false},      {".", false},      {"1E", false},     {"1E+", false},
        {"E5", false},     {"1.2.3", false},  {"1E5E3", false},  {"1E5.5", false},
        {" 1", false},     {"1 ", false},     {"1,5", false},    {"0x10", false},
        {"$FF", false},    {"inf", false},    {"nan", false},    {"--1", false},
        {"1-", false},     {"12345678x", false},
    };
    for (const auto& c : cases) {
        // The marker is set afresh for each text, so a reader that stored the 1.2 of "1.2.3"
        // before rejecting it would be caught.
        Extended v = 7;
        EXPECT_EQ(Decimal_To_Extended(c.text, v), c.accepted) << '"' << c.text << '"';
        if (!c.accepted) {
            EXPECT_EQ(v, Extended(7)) << "a rejected text leaves the value alone";
        }
    }
}

// The compiler rounds its long double literals correctly, so each text must
// read as exactly its literal.
struct Literal_Case {
    const char* text;
    long double value;
};
// One argument gives both the text and the value: LITERAL(0.1) becomes {"0.1", 0.1L}. Without a
// point or exponent the value is an integer literal, so it must fit a signed 64-bit type;
// 18446744073709551615 does not, hence its e0.
#define LITERAL(x) {#x, x##L}

TEST(Decimal_To_Extended, RoundsLikeTheCompilersLiterals) {
    // A detour through double would show here: 9007199254740993 is 2^53 + 1, which a double rounds
    // to 9007199254740992 but a 64-bit significand holds exactly.
    const Literal_Case cases[] = {
        LITERAL(2),
        LITERAL(0.123),
        LITERAL(1.5E-7),
        LITERAL(0.1),
        LITERAL(0.3),
        LITERAL(1.11414069710481),
        LITERAL(-0.312345678901234),
        LITERAL(9007199254740993),
        LITERAL(9223372036854775807),
        LITERAL(18446744073709551615e0),   // 2^64 - 1, the largest 64-bit significand
        LITERAL(18446744073709551617e0),   // 2^64 + 1: a tie, to even
        LITERAL(1234567890123456789),    // 19 digits, still the fast path
        LITERAL(12345678901234567891e0),   // 20 digits
        LITERAL(123456789012345678901234567890e0),
        LITERAL(0.0000000000000000000000000000123),
        LITERAL(000000000000000000000000123.25),
        LITERAL(1.000000000000000000000000000001),
        LITERAL(1e27),
        LITERAL(1e28),
        LITERAL(12e40),
        LITERAL(9999999999999999999e30),
        LITERAL(1e-27),
        LITERAL(1e-28),
        LITERAL(4.9406564584124654e-324),
        LITERAL(1.7976931348623157e308),
        LITERAL(1e400),
        LITERAL(1.18973149535723176502e4932),  // the largest extended value
        LITERAL(3.3621031431120935063e-4932),  // the smallest normal one
        LITERAL(3.6451995318824746025e-4951),  // the smallest denormal
        LITERAL(1e-4940),
        LITERAL(0.000000000000000000000000000000000000000000000000e-4000),
    };
    for (const auto& c : cases) {
        Extended v;
        ASSERT_TRUE(Decimal_To_Extended(c.text, v)) << c.text;
        EXPECT_TRUE(Same_Value(static_cast<long double>(v), c.value)) << c.text;
    }
}

TEST(Decimal_To_Extended, RangeLimits) {
    Extended v;
    EXPECT_THROW(Decimal_To_Extended("1E5000", v), EOverflow);
    // Just past the largest extended value, about 1.1897E4932. A negative text overflows by
    // exception too, not by a false return.
    EXPECT_THROW(Decimal_To_Extended("-1.2E4932", v), EOverflow);
    // This exponent does not fit 64 bits, so the reader must treat it as huge and not let it wrap
    // round to a small one.
    EXPECT_THROW(Decimal_To_Extended("1E99999999999999999999", v), EOverflow);
    // Tiny values underflow silently, to zero with their sign.
    ASSERT_TRUE(Decimal_To_Extended("1E-5000", v));
    EXPECT_TRUE(Same_Value(static_cast<long double>(v), 0.0L));
    ASSERT_TRUE(Decimal_To_Extended("-1E-99999999999999999999", v));
    EXPECT_TRUE(Same_Value(static_cast<long double>(v), -0.0L));
    ASSERT_TRUE(Decimal_To_Extended("-0", v));
    EXPECT_TRUE(Same_Value(static_cast<long double>(v), -0.0L));
    // Zero digits stay zero whatever the exponent, so this must not be taken for an overflow.
    ASSERT_TRUE(Decimal_To_Extended("0E99999", v));
    EXPECT_TRUE(Same_Value(static_cast<long double>(v), 0.0L));
}

// Random texts around every internal boundary (8-digit groups, the 19 digits
// that fit the integer, the exact powers of ten, leading zeros, huge
// exponents), each against the C library's correctly rounded reading.
std::string Random_Text(std::mt19937_64& random) {
    // Both ends are included, so pick(0, 2) == 0 holds one time in three.
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::string text;
    if (pick(0, 2) == 0) text += pick(0, 1) ? '-' : '+';
    const int leading_zeros = pick(0, 4) == 0 ? pick(1, 12) : 0;
    text.append(static_cast<std::size_t>(leading_zeros), '0');
    const int whole = pick(0, 24);
    // The first digit is never 0, which leaves the number of leading zeros to the line above.
    for (int i = 0; i < whole; ++i) text += static_cast<char>('0' + pick(i == 0 ? 1 : 0, 9));
    // Without whole digits a point is forced and at least one fraction digit follows, because the
    // grammar rejects a lone "." or sign. With whole digits the fraction may be empty, as in
    // "12.".
    if (whole == 0 || pick(0, 1) == 0) {
        text += '.';
        if (whole == 0 && pick(0, 1) == 0) text.append(static_cast<std::size_t>(pick(1, 30)), '0');
        const int fraction = pick(whole == 0 ? 1 : 0, 24);
        for (int i = 0; i < fraction; ++i) text += static_cast<char>('0' + pick(0, 9));
        if (pick(0, 3) == 0) text.append(static_cast<std::size_t>(pick(1, 10)), '0');
    }
    if (pick(0, 1) == 0) {
        text += pick(0, 1) ? 'E' : 'e';
        const int sign = pick(0, 2);
        if (sign == 1) text += '-';
        if (sign == 2) text += '+';
        const int range = pick(0, 3);
        // The band 4900 to 4960 straddles both ends of the range: overflow near 1E4932 and, with a
        // minus sign, the denormals down to about 3.6E-4951.
        const int e = range == 0 ? pick(0, 30) : range == 1 ? pick(0, 400) : range == 2 ? pick(4900, 4960) : pick(0, 6000);
        text += std::to_string(e);
    }
    return text;
}

TEST(Decimal_To_Extended, AgreesWithTheLibraryOnRandomTexts) {
    // The fixed seed repeats the same texts on every run with the same library; adding or moving a
    // pick call changes the texts that follow.
    std::mt19937_64 random(20240611);
    int failures = 0;
    for (int i = 0; i < 50000 && failures < 10; ++i) {
        const std::string text = Random_Text(random);
        const long double expected = Library_Value(text);
        Extended v;
        // Where the library reading gives infinity, the reader must throw instead.
        if (std::isinf(expected)) {
            EXPECT_THROW(Decimal_To_Extended(text, v), EOverflow) << text;
            continue;
        }
        const bool accepted = Decimal_To_Extended(text, v);
        if (!accepted || !Same_Value(static_cast<long double>(v), expected)) {
            ADD_FAILURE() << text << " read as " << static_cast<long double>(v);
            ++failures;
        }
    }
}

// The plain pass takes the usual numbers, with the same value as the general
// reading, and leaves every other text to it.
TEST(Read_Plain_Decimal, TakesTheUsualNumbersAndLeavesTheRest) {
    // The caller decides what may end a number: "0.001)" is taken, while "1.5*" is declined
    // because '*' is not listed.
    const auto may_follow = [](char c) { return c == '\0' || c == ')' || c == '+'; };
    const Decimal_Points points{'.', ','};
    const struct {
        const char* text;
        bool plain;
        // Counts sign and point: "12345678901234567.89" has 19 digits but length 20.
        int length;  // of the number, when plain
    } cases[] = {
        {"0", true, 1},          {"-2", true, 2},         {"+2.5", true, 4},
        {"0.001)", true, 5},     {"1,25+", true, 4},      {"1234567890123456789", true, 19},
        {"12345678901234567.89", true, 20},               {"00000000000000000012", false, 0},
        {"12345678901234567890", false, 0},               {"5.", false, 0},
        {".5", false, 0},        {"1E5", false, 0},       {"1e5", false, 0},
        {"1.5.2", false, 0},     {"1.5,2", false, 0},     {"1.5*", false, 0},
        {"-", false, 0},         {"+.", false, 0},        {"", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const char* p = c.text;
        long double v = 7;
        const bool plain = Read_Plain_Decimal(p, points, may_follow, v);
        EXPECT_EQ(plain, c.plain);
        if (!plain) {
            // A declined text leaves pointer and value untouched, so the caller can start the
            // general reading from the same place.
            EXPECT_EQ(p, c.text);
            EXPECT_EQ(v, 7.0L);
            continue;
        }
        EXPECT_EQ(p - c.text, c.length);
        // Cuts off what follows the number, so "1,25+" reaches the reference reading as "1.25".
        std::string dotted(c.text, static_cast<std::size_t>(c.length));
        for (char& ch : dotted)
            if (ch == ',') ch = '.';
        EXPECT_TRUE(Same_Value(v, Library_Value(dotted))) << v;
    }
}

TEST(Read_Plain_Decimal, AgreesWithTheGeneralReadingOnRandomTexts) {
    std::mt19937_64 random(20240612);
    const auto may_follow = [](char c) { return c == '\0'; };
    // Declined texts are skipped, so without this count a reader that declined everything would
    // pass.
    int plain_count = 0;
    for (int i = 0; i < 50000; ++i) {
        const std::string text = Random_Text(random);
        const char* p = text.c_str();
        long double v = 0;
        if (!Read_Plain_Decimal(p, Decimal_Points{'.', '.'}, may_follow, v)) continue;
        ++plain_count;
        // Only the end of the text may follow here, so an accepted number must have used all of
        // it.
        ASSERT_EQ(p, text.c_str() + text.size()) << text;
        Extended general;
        ASSERT_TRUE(Decimal_To_Extended(text, general)) << text;
        ASSERT_TRUE(Same_Value(v, static_cast<long double>(general))) << text;
        ASSERT_TRUE(Same_Value(v, Library_Value(text))) << text;
    }
    EXPECT_GT(plain_count, 5000) << "too few plain texts to tell";
}

}  // namespace
