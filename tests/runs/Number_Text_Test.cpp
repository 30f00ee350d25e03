// Number_Text: the number format of the result and comparison tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/Numbers.h"
#include "runs/Number_Text.h"

namespace {

class Number_Text_Test : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = Decimal_Separator();
        Set_Decimal_Separator(',');
    }
    void TearDown() override { Set_Decimal_Separator(saved_); }

private:
    char saved_ = '.';
};

struct Text_Case {
    long double value;
    int precision;
    int exponent_digits;
    const char* text;  // with ',' as the separator
};

// The largest extended value below 0.0145: its 18 digits are 0.0145000...,
// so the cut to 2 digits rounds up although the value itself lies below the
// half.
long double Just_Below_0_0145() {
    const long double v = 0xed916872b020c49bp-70L;
    return v;
}

TEST_F(Number_Text_Test, TableOfTexts) {
    const Text_Case cases[] = {
        // The format's own examples.
        {0.5L, 5, 5, "0,5"},
        {2, 5, 5, "2"},
        {1234567, 5, 5, "1,2346E6"},
        {0.00001234L, 5, 5, "1,234E-5"},
        {0.00001234L, 4, 4, "1,234E-0005"},
        {0.00001234L, 3, 3, "1,23E-005"},
        {-0.000123L, 5, 5, "-0,000123"},
        {100, 2, 2, "1E02"},
        // Zero, and the sign.
        {0, 8, 8, "0"},
        {-0.0L, 8, 8, "0"},
        {-1234567, 5, 5, "-1,2346E6"},
        // Carries, up to one out of the first digit.
        {0.99999L, 3, 3, "1"},
        {9.9999L, 3, 3, "10"},
        {999.96L, 4, 4, "1000"},
        {99999, 3, 3, "1E005"},
        {-0.00099999L, 3, 3, "-0,001"},
        {0.000099999L, 3, 3, "0,0001"},  // the carry brings it into the plain form
        // The cut rounds half up on the first dropped digit.
        {0.125L, 2, 2, "0,13"},
        {-0.125L, 2, 2, "-0,13"},
        {1.2349L, 4, 4, "1,235"},
        {1.2344L, 4, 4, "1,234"},
        {Just_Below_0_0145(), 2, 2, "0,015"},
        {Just_Below_0_0145(), 18, 18, "0,0145"},
        // Where the plain form ends: E = precision and E = -3.
        {12345, 5, 5, "12345"},
        {123456, 5, 5, "1,2346E5"},
        {120000, 5, 5, "1,2E5"},
        {0.0001L, 5, 5, "0,0001"},
        {0.00001L, 5, 5, "1E-5"},
        {5, 2, 2, "5"},
        {50, 2, 2, "50"},
        {500, 2, 2, "5E02"},
        // Exponent digits: padded up to 4, never beyond.
        {1e-10L, 4, 4, "1E-0010"},
        {1e-10L, 4, 1, "1E-10"},
        {1e-10L, 4, 0, "1E-10"},
        {1e-10L, 4, 5, "1E-10"},
        {1e-10L, 4, 40, "1E-10"},
        {1e1234L, 4, 2, "1E1234"},
        {1e100L, 8, 3, "1E100"},
        // The usual table values.
        {1.11414069710481L, 8, 8, "1,1141407"},
        {-3.5e-7L, 9, 9, "-3,5E-7"},
        // Range limits of double and extended.
        {DBL_MAX, 5, 5, "1,7977E308"},
        {-DBL_MIN, 5, 5, "-2,2251E-308"},
        {4.9406564584124654e-324, 18, 18, "4,94065645841246544E-324"},
        {LDBL_MAX, 18, 18, "1,18973149535723177E4932"},
        {LDBL_MAX, 3, 3, "1,19E4932"},
        {LDBL_TRUE_MIN, 18, 18, "3,6451995318824746E-4951"},
        {LDBL_TRUE_MIN, 2, 2, "3,6E-4951"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Number_Text(c.value, c.precision, c.exponent_digits), c.text)
            << c.value << " precision " << c.precision << " exponent digits " << c.exponent_digits;
    }
}

// The precision is clamped into 2..18 (the exponent digits are not).
TEST_F(Number_Text_Test, PrecisionIsClamped) {
    const struct {
        long double value;
        int precision;
        const char* text;
    } cases[] = {
        {1.25L, 1, "1,3"},
        {1.25L, 0, "1,3"},
        {1.25L, -5, "1,3"},
        {123, 1, "1,2E2"},
        {1.0L / 3, 25, "0,333333333333333333"},
        {1.0L / 3, 255, "0,333333333333333333"},
        {0.1L, 25, "0,1"},  // 0.1000000000000000000013 at 18 digits
        {2.0L / 3, 18, "0,666666666666666667"},
        {123456789012345678.0L, 25, "123456789012345678"},
        {1234567890123456789.0L, 25, "1,23456789012345679E18"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Number_Text(c.value, c.precision, 5), c.text) << c.value << " precision " << c.precision;
    }
}

// Every text of a value of the range fits one of the widest texts: no more
// digits than it, and each other character (sign, separator, 'E') no more
// often. A column measured by them, each digit as the widest digit of the
// font, shows the text whole. The scientific form is reached exactly.
TEST_F(Number_Text_Test, TheWidestTextsCoverEveryTextOfTheRange) {
    const auto digits = [](const std::string& text) {
        return std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const auto covered_by = [&](const std::string& text, const std::string& sample) {
        if (digits(text) > digits(sample)) return false;
        for (char c : text)
            if ((c < '0' || c > '9') && std::count(text.begin(), text.end(), c) >
                                            std::count(sample.begin(), sample.end(), c))
                return false;
        return true;
    };
    const std::vector<long double> doubles = {-8.88888888888888888888E-308L,
                                              -DBL_MAX,
                                              DBL_MAX,
                                              -DBL_MIN,
                                              -DBL_TRUE_MIN,
                                              -1.23456789012345678E-100L,
                                              -0.000987654321987654321L,
                                              -0.00123456789123456789L,
                                              -987654321987654321.0L,
                                              -98765.4321987654321L,
                                              -9.99999999999999999999E99L,
                                              1.0L / 3,
                                              -2.0L / 3,
                                              -1.36147733712E-12L,
                                              0.5L,
                                              -1,
                                              0};
    // Beyond the double range: what -exp(-10000) gives, and the ends of the range.
    std::vector<long double> extendeds = doubles;
    for (const long double v :
         {-1.13548386531474295E-4343L, -8.88888888888888888888E-4000L, -LDBL_MAX, LDBL_MAX,
          -LDBL_MIN, -LDBL_TRUE_MIN, -9.99999999999999999999E999L})
        extendeds.push_back(v);
    const std::pair<Number_Range, const std::vector<long double>*> ranges[] = {
        {Number_Range::Double, &doubles}, {Number_Range::Extended, &extendeds}};
    for (const auto& [range, values] : ranges)
        for (int precision = 0; precision <= 20; ++precision)
            for (int exponent_digits : {precision, precision + 1, 0, 4, 9}) {
                const std::vector<std::string> widest =
                    Widest_Number_Texts(precision, exponent_digits, range);
                const bool extended = range == Number_Range::Extended;
                size_t longest = 0;
                for (const long double v : *values) {
                    const std::string text = Number_Text(v, precision, exponent_digits);
                    longest = std::max(longest, text.size());
                    EXPECT_TRUE(
                        std::any_of(widest.begin(), widest.end(),
                                    [&](const std::string& s) { return covered_by(text, s); }))
                        << text << " at precision " << precision << ", exponent digits "
                        << exponent_digits << (extended ? ", extended" : ", double");
                }
                EXPECT_EQ(longest, widest[0].size())
                    << "precision " << precision << (extended ? ", extended" : ", double");
            }
    EXPECT_EQ(Widest_Number_Texts(8, 8, Number_Range::Double)[0], "-0,0000000E-000");
    EXPECT_EQ(Widest_Number_Texts(8, 8, Number_Range::Extended)[0], "-0,0000000E-0000");
    // padded to four
    EXPECT_EQ(Widest_Number_Texts(4, 4, Number_Range::Double)[0], "-0,000E-0000");
    EXPECT_EQ(Widest_Number_Texts(3, 3, Number_Range::Extended)[0], "-0,00E-0000");
    EXPECT_EQ(Widest_Number_Texts(25, 25, Number_Range::Double)[0],
              "-0,00000000000000000E-000");  // 18 digits
    Set_Decimal_Separator('.');
    EXPECT_EQ(Widest_Number_Texts(2, 2, Number_Range::Double)[0], "-0.0E-000");
}

TEST_F(Number_Text_Test, UsesTheProgramsSeparator) {
    Set_Decimal_Separator('.');
    EXPECT_EQ(Number_Text(-0.000123L, 5, 5), "-0.000123");
    EXPECT_EQ(Number_Text(1234567, 5, 5), "1.2346E6");
    EXPECT_EQ(Number_Text(1234567, 7, 7), "1234567");
}

}  // namespace
