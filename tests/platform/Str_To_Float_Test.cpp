// StrToFloat: the field conversion with the program's decimal separator.

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "Number_Test_Support.h"
#include "platform/Numbers.h"

namespace {

// Rows with valid set to false carry 0 in value as a filler; the test reads value only for texts
// that convert.
struct Conversion_Case {
    char separator;
    const char* text;
    bool valid;
    long double value;
};

TEST(StrToFloat, GrammarWithEitherSeparator) {
    const Conversion_Case cases[] = {
        {',', "0,000001", true, 0.000001L},
        {',', "1,11414069710481", true, 1.11414069710481L},
        {',', "  -2,5e3  ", true, -2500},
        {',', "+7", true, 7},
        {',', "1E-5", true, 1e-5L},
        {',', "1e+5", true, 1e5L},
        {',', ",5", true, 0.5L},
        {',', "5,", true, 5},
        {',', "-,5E1", true, -5},
        {',', ",", true, 0},  // a lone separator counts as a mantissa
        {',', "0.5", false, 0},  // only the separator is a point
        {',', "1,5,", false, 0},
        {'.', "1.5", true, 1.5L},
        {'.', "  .25", true, 0.25L},
        {'.', "1,5", false, 0},
        {'.', "", false, 0},
        {'.', " ", false, 0},
        {'.', "1E", false, 0},
        {'.', "1E+", false, 0},
        {'.', "E5", false, 0},
        {'.', "-", false, 0},
        {'.', "1 2", false, 0},
        {'.', "- 1", false, 0},
        {'.', "1 E5", false, 0},
        {'.', "\t1", false, 0},  // blanks are spaces only
        {'.', "1\n", false, 0},
        {'.', "--1", false, 0},
        {'.', "1e5.5", false, 0},
        {'.', "0x10", false, 0},
        {'.', "inf", false, 0},
        {'.', "nan", false, 0},
        {'.', "12a", false, 0},
    };
    for (const auto& c : cases) {
        // Each row is read under its own separator, because the same spelling changes meaning with
        // it: "1,5" is refused with a point, "0.5" with a comma.
        Separator_Guard guard(c.separator);
        const std::string where = std::string("'") + c.separator + "' " + c.text;
        if (c.valid) {
            // The comparison is made in long double against L literals, so a result rounded
            // through double on the way, as for 0.000001, would not pass for the extended value.
            EXPECT_TRUE(Same_Value(static_cast<long double>(StrToFloat(c.text)), c.value)) << where;
        } else {
            EXPECT_THROW(StrToFloat(c.text), EConvertError) << where;
        }
    }
}

TEST(StrToFloat, MessageQuotesTheWholeText) {
    Separator_Guard guard(',');
    // The texts fail for different reasons (empty, stray letter, wrong separator, out of range),
    // yet share one message, which keeps the blanks around " 1x ".
    const char* texts[] = {"", " 1x ", "0.5", "1E5000", "abc"};
    for (const char* text : texts) {
        try {
            StrToFloat(text);
            // Reached when nothing was thrown; without it a text that converts would pass
            // unnoticed.
            ADD_FAILURE() << text << " was converted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("'") + text + "' is not a valid floating point value");
        }
    }
}

// The extended range holds 1E400; the store into a double then overflows. A
// value beyond the extended range is no number at all.
TEST(StrToFloat, RangeOfExtendedThenOfDouble) {
    Separator_Guard guard('.');
    const Extended big = StrToFloat("1E400");
    EXPECT_EQ(big, Extended(1e400L));
    EXPECT_THROW(To_Double(big), EOverflow);
    EXPECT_THROW(StrToFloat("1E5000"), EConvertError);
    // Just past the largest extended value, about 1.18973E4932, whose 21-digit spelling below must
    // still convert.
    EXPECT_THROW(StrToFloat("-1.2E4932"), EConvertError);
    EXPECT_TRUE(Same_Value(static_cast<long double>(StrToFloat("1.18973149535723176502E4932")), LDBL_MAX));
    // Underflow is no error, unlike overflow: the result is a zero that keeps its minus sign.
    EXPECT_TRUE(Same_Value(static_cast<long double>(StrToFloat("-1E-5000")), -0.0L));
    EXPECT_EQ(To_Double(StrToFloat("1E-400")), 0.0);
}

// Correct rounding with the comma: the same values as the '.' reader's.
TEST(StrToFloat, RoundsCorrectlyWithTheComma) {
    Separator_Guard guard(',');
    // 18446744073709551617 is 2^64 + 1, halfway between two 64-bit significands, so it tests the
    // tie; the last text is the smallest extended subnormal.
    const char* texts[] = {"0,1", "123456789012345678901234567890", "0,000000000000000000000000000123",
                           "18446744073709551617", "9,999999999999999999999E-300", "3,6451995318824746025E-4951"};
    for (std::string text : texts) {
        std::string dotted = text;
        // The library reader gets a copy with points, while StrToFloat gets the text with its
        // comma.
        for (char& ch : dotted) if (ch == ',') ch = '.';
        EXPECT_TRUE(Same_Value(static_cast<long double>(StrToFloat(text)), Library_Value(dotted))) << text;
    }
}

}  // namespace
