#pragma once

// Shared pieces of the formula tests: the outcome of an evaluation as one
// comparable thing (a value or the error's kind and message), the decimal
// separator placeholder, and a fixture that runs a test with both separators.

#include <gtest/gtest.h>

#include <iomanip>
#include <ostream>
#include <string>

#include "formula/Parsing.h"
#include "platform/Errors.h"
#include "platform/Extended.h"
#include "platform/Numbers.h"

// Expected errors, as "<error type>: <message>" (Evaluate_Test pins the four
// messages of the evaluator to their texts).
inline const std::string Syntax_Error = std::string("ERxParserError: ") + Message_Syntax_Error;
inline const std::string No_Cramp = std::string("ERxParserError: ") + Message_Invalid_Condition;
inline const std::string Divide_By_Zero = std::string("ERxParserError: ") + Message_Divide_By_Zero;
inline const std::string Invalid_Floating =
    std::string("ERxParserError: ") + Message_Invalid_Floating_Operation;
inline const std::string Math_Invalid = "EMathError: Invalid floating point operation";
inline const std::string Math_Zero_Divide = "EMathError: Floating point division by zero";
inline const std::string Math_Overflow = "EMathError: Floating point overflow";
inline const std::string Too_Deep = "EFormula_Too_Deep: Formula nested too deeply";

struct Outcome {
    bool ok = false;
    long double value = 0;
    std::string error;
};

inline std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    if (o.ok) return os << "value " << std::setprecision(21) << o.value;
    return os << o.error;
}

template <class Compute>
Outcome Outcome_Of(Compute&& compute) {
    try {
        return {true, static_cast<long double>(compute()), {}};
    } catch (const ERxParserError& e) {
        return {false, 0, std::string("ERxParserError: ") + e.what()};
    } catch (const EMathError& e) {
        return {false, 0, std::string("EMathError: ") + e.what()};
    } catch (const EFormula_Too_Deep& e) {
        return {false, 0, std::string("EFormula_Too_Deep: ") + e.what()};
    } catch (const std::exception& e) {
        return {false, 0, std::string("other: ") + e.what()};
    }
}

inline Outcome Evaluated(const std::string& text) {
    return Outcome_Of([&] { return TRxMathParser().Evaluate(text); });
}

// '#' in a test text stands for the decimal separator in force.
inline std::string With_Separator(std::string text) {
    for (char& c : text)
        if (c == '#') c = Decimal_Separator();
    return text;
}

// What a case expects: a value (compared exactly) or an error.
struct Expected {
    Expected(long double v) : ok(true), value(v) {}                         // NOLINT: a value
    Expected(Extended v) : ok(true), value(static_cast<long double>(v)) {}  // NOLINT
    Expected(const std::string& e) : ok(false), error(e) {}                 // NOLINT: an error
    bool ok;
    long double value = 0;
    std::string error;
};

inline void Expect_Outcome(const Outcome& got, const Expected& want, const std::string& what) {
    SCOPED_TRACE(what + " with separator '" + Decimal_Separator() + "'");
    if (want.ok) {
        ASSERT_TRUE(got.ok) << got;
        EXPECT_EQ(got.value, want.value);
    } else {
        EXPECT_EQ(got.error, want.error) << got;
    }
}

// One row of a table of texts without variables and what each gives.
struct Case {
    const char* text;  // '#' is the decimal separator
    Expected expected;
};

inline void Check(const Case& c) {
    const std::string text = With_Separator(c.text);
    Expect_Outcome(Evaluated(text), c.expected, "\"" + text + "\"");
}

// Runs each test once with ',' and once with '.' as the decimal separator.
class Both_Separators : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override { Set_Decimal_Separator(GetParam()); }
    void TearDown() override { Set_Decimal_Separator('.'); }
};

inline std::string Separator_Name(const ::testing::TestParamInfo<char>& info) {
    return info.param == ',' ? "comma" : "point";
}

#define RUN_WITH_BOTH_SEPARATORS(Suite) \
    INSTANTIATE_TEST_SUITE_P(Separators, Suite, ::testing::Values(',', '.'), Separator_Name)
