// The input check: the fields into the record, the digits shown, the exact
// value or the reference value, and every warning.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "formula/Parsing.h"
#include "methods/Mathematics.h"
#include "platform/Numbers.h"
#include "problem/Check_Input.h"
#include "problem/Parameters.h"
#include "problem/Reference_Value.h"

namespace {

// Counts the reference computations (each begins with its first pass).
class Counting_Sink : public Progress_Sink {
public:
    int references = 0;
    bool cancel = false;
    void Report(double) override {
        // The exception is thrown from inside the running computation, so it has to travel out
        // through Check_Input to reach the test.
        if (cancel) throw ECancelled();
    }
    void Stage(int pass, double) override {
        // Later passes belong to the same computation and must not raise the count.
        if (pass == 1) ++references;
    }
};

// The order is formula, x0, y0, Xn, precision, exact value. The decimal commas make these texts
// valid only while the separator is ','.
const Main_Fields Default_Fields = {"2 * x - 3 * y", "0", "1", "2", "0,000001",
                                    "1,11414069710481"};

// As the program starts: a ',' locale, the main window just created.
class Check_Input_Test : public ::testing::Test {
protected:
    // Tests with several cases also call this directly between them, so it has to reset the
    // globals, the reference memo and the fixture's own fields and sink, not just what a new
    // fixture would lack.
    void SetUp() override {
        Set_Decimal_Separator(',');
        fields = Default_Fields;
        sink = Counting_Sink();
        Problem_Settings = TProblem_Settings();
        Problem_Settings.Yn = No_Exact_Value;
        Func_Changed = true;
        Reset_Reference_Memo();
    }
    // The separator, the settings, the flag and the memo are globals that outlive the fixture, so
    // they are put back for the tests that follow.
    void TearDown() override {
        Set_Decimal_Separator('.');
        Problem_Settings = TProblem_Settings();
        Func_Changed = false;
        Reset_Reference_Memo();
    }

    bool Check() {
        // Cleared first, so that a warning seen afterwards comes from this call and not from an
        // earlier one.
        warning.clear();
        return Check_Input(fields, warning, &sink);
    }

    Main_Fields fields = Default_Fields;
    std::string warning;
    Counting_Sink sink;
};

// Computes the expected value without Check_Input. Reference_Yn takes no y0, so Y0 is placed in
// Problem_Settings for the call and the old value put back. Its result is added to Y0 in extended
// and rounded to double once, which lets the tests compare for exact equality.
double Reference_For(const std::string& F, double X0, double Y0, double Xn, double eps) {
    const double saved = Problem_Settings.Y0;
    Problem_Settings.Y0 = Y0;
    const double yn = To_Double(Reference_Yn(F, X0, Xn, eps) + Extended(Y0));
    Problem_Settings.Y0 = saved;
    return yn;
}

TEST_F(Check_Input_Test, DefaultFieldsTakeTheTypedExactValue) {
    EXPECT_TRUE(Check());
    EXPECT_EQ("", warning);
    const TProblem_Settings& s = Problem_Settings;
    EXPECT_EQ("2 * x - 3 * y", s.Func);
    EXPECT_EQ(0, s.X0);
    EXPECT_EQ(1, s.Y0);
    EXPECT_EQ(2, s.Xn);
    EXPECT_EQ(0.000001, s.Precision);
    EXPECT_EQ(8, s.Digits);
    EXPECT_EQ(1.11414069710481, s.Yn);
    // A typed value needs no reference, so the flag stays set; a computed reference is what clears
    // it.
    EXPECT_TRUE(Func_Changed);
    EXPECT_EQ(0, sink.references);
}

TEST_F(Check_Input_Test, TypedExactValueIsAlwaysTaken) {
    ASSERT_TRUE(Check());
    // 5 is far from the true 1.114..., yet it is taken: a typed value is not compared with the
    // solution.
    fields.Yn = "5";
    EXPECT_TRUE(Check());
    EXPECT_EQ(5, Problem_Settings.Yn);
    fields.Yn = "-2,5E-3";
    EXPECT_TRUE(Check());
    EXPECT_EQ(-0.0025, Problem_Settings.Yn);
    EXPECT_EQ(0, sink.references);
}

TEST_F(Check_Input_Test, EmptyExactValueBringsTheReference) {
    fields.Yn = "";
    EXPECT_TRUE(Check());
    EXPECT_EQ(1, sink.references);
    EXPECT_FALSE(Func_Changed);
    EXPECT_EQ(Reference_For(fields.Func, 0, 1, 2, 1e-6), Problem_Settings.Yn);
    EXPECT_NEAR(1.11414069710481, Problem_Settings.Yn, 1e-6);  // within eps
}

// After a first reference, which changes make the next check compute anew.
struct Memo_Case {
    const char* what;
    // Receives the fields, but may change globals instead, as the rows for the edited formula and
    // the memo reset do.
    void (*change)(Main_Fields&);
    bool computes;
};

const Memo_Case Memo_Cases[] = {
    {"nothing changed", [](Main_Fields&) {}, false},
    {"the same x0 written otherwise", [](Main_Fields& f) { f.X0 = " 0,0E5 "; }, false},
    {"x0", [](Main_Fields& f) { f.X0 = "0,5"; }, true},
    {"y0", [](Main_Fields& f) { f.Y0 = "2"; }, true},
    {"Xn", [](Main_Fields& f) { f.Xn = "1,5"; }, true},
    {"precision", [](Main_Fields& f) { f.Precision = "0,00001"; }, true},
    {"formula edited", [](Main_Fields&) { Func_Changed = true; }, true},
    {"memo reset", [](Main_Fields&) { Reset_Reference_Memo(); }, true},
};

TEST_F(Check_Input_Test, ReferenceIsRecomputedForAChangedProblemOnly) {
    for (const Memo_Case& c : Memo_Cases) {
        SCOPED_TRACE(c.what);
        // Each row starts with no remembered reference; the first Check then computes one and
        // clears Func_Changed, so the row's change alone decides what the second does.
        SetUp();
        fields.Yn = "";
        ASSERT_TRUE(Check());
        const double first = Problem_Settings.Yn;
        c.change(fields);
        sink.references = 0;
        EXPECT_TRUE(Check());
        EXPECT_EQ(c.computes ? 1 : 0, sink.references);
        EXPECT_FALSE(Func_Changed);
        const TProblem_Settings& s = Problem_Settings;
        // Without a new computation the value must be the first one to the last bit. " 0,0E5 " is
        // such a case, since it reads as the same 0.
        EXPECT_EQ(c.computes ? Reference_For(s.Func, s.X0, s.Y0, s.Xn, s.Precision) : first,
                  s.Yn);
    }
}

// Once a typed value has replaced the reference, an empty field computes it again
// rather than keep the typed value as if it were the reference.
TEST_F(Check_Input_Test, TypedValueIsNotKeptAsTheReference) {
    fields.Yn = "";
    ASSERT_TRUE(Check());
    const double reference = Problem_Settings.Yn;
    fields.Yn = "7";
    ASSERT_TRUE(Check());
    EXPECT_EQ(7, Problem_Settings.Yn);
    fields.Yn = "";
    // The problem itself is unchanged since the first reference, so a count of 1 here is due to
    // the typed 7 alone.
    sink.references = 0;
    EXPECT_TRUE(Check());
    EXPECT_EQ(1, sink.references);
    EXPECT_EQ(reference, Problem_Settings.Yn);
}

TEST_F(Check_Input_Test, EmptyFormulaIsRefused) {
    Problem_Settings.Func = "x";
    // 7 differs from the field's 0, so finding it afterwards shows that the check stopped before
    // reading x0, though the empty formula had already been stored.
    Problem_Settings.X0 = 7;
    fields.Func = "";
    EXPECT_FALSE(Check());
    EXPECT_EQ(Warning_No_Function, warning);
    EXPECT_EQ("", Problem_Settings.Func);
    EXPECT_EQ(7, Problem_Settings.X0);
    EXPECT_EQ(No_Exact_Value, Problem_Settings.Yn);
}

TEST_F(Check_Input_Test, BlankFormulaFailsOnlyInTheReference) {
    // Blanks are not the empty text, so they pass the first test, and with a typed exact value the
    // check succeeds without the formula's syntax being noticed.
    fields.Func = "   ";
    EXPECT_TRUE(Check());
    EXPECT_EQ("   ", Problem_Settings.Func);

    SetUp();
    fields.Func = "   ";
    fields.Yn = "";
    // Differs from the default 0, so that the assertion below can tell that x0 was stored before
    // the reference failed.
    fields.X0 = "0,5";
    try {
        Check();
        ADD_FAILURE() << "no error";
    } catch (const ERxParserError& e) {
        EXPECT_STREQ("Syntax error", e.what());
    }
    EXPECT_EQ(No_Exact_Value, Problem_Settings.Yn);
    EXPECT_TRUE(Func_Changed);
    EXPECT_EQ(0.5, Problem_Settings.X0);
    EXPECT_EQ(8, Problem_Settings.Digits);
}

TEST_F(Check_Input_Test, CancelledReferenceChangesNothing) {
    fields.Yn = "";
    // The sink throws at the first progress report, when the fields are already read but no
    // reference value exists.
    sink.cancel = true;
    EXPECT_THROW(Check(), ECancelled);
    EXPECT_EQ(No_Exact_Value, Problem_Settings.Yn);
    EXPECT_TRUE(Func_Changed);
}

// A field that is no number: the fields before it have their new values, the
// ones from it on keep their old ones, and Yn is unchanged.
struct Bad_Field_Case {
    const char* what;
    // The number is both the index into the test's texts array and the place in the reading order.
    int failing;  // 0 X0, 1 Y0, 2 Xn, 3 Precision, 4 Yn
    std::string text;
};

const Bad_Field_Case Bad_Field_Cases[] = {
    {"letter in x0", 0, "a"},
    {"y0 with a trailing letter", 1, "1a"},
    {"letter in Xn", 2, "x"},
    {"empty precision", 3, ""},
    {"a point in a ',' locale", 3, "0.000001"},
    {"beyond the extended range", 0, "1E5000"},
    {"exact value", 4, "1,1,1"},
};

TEST_F(Check_Input_Test, BadFieldKeepsWhatCameBefore) {
    for (const Bad_Field_Case& c : Bad_Field_Cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        TProblem_Settings& s = Problem_Settings;
        // 99 and 42 match none of the values in the default fields, so a setting that was written
        // can be told from one that was not.
        s.X0 = s.Y0 = s.Xn = s.Precision = 99;
        s.Digits = 99;
        s.Yn = 42;
        std::string* texts[] = {&fields.X0, &fields.Y0, &fields.Xn, &fields.Precision,
                                &fields.Yn};
        *texts[c.failing] = c.text;

        EXPECT_FALSE(Check());
        EXPECT_EQ(Warning_Bad_Field, warning);
        // With failing = 2, x0 and y0 have become 0 and 1, while Xn, the precision and the digits
        // still hold 99. Digits changes together with the precision.
        EXPECT_EQ(c.failing > 0 ? 0 : 99, s.X0);
        EXPECT_EQ(c.failing > 1 ? 1 : 99, s.Y0);
        EXPECT_EQ(c.failing > 2 ? 2 : 99, s.Xn);
        EXPECT_EQ(c.failing > 3 ? 0.000001 : 99, s.Precision);
        EXPECT_EQ(c.failing > 3 ? 8 : 99, s.Digits);
        EXPECT_EQ(42, s.Yn);
        EXPECT_TRUE(Func_Changed);
        EXPECT_EQ("2 * x - 3 * y", s.Func);
    }
}

// 1E400 fits the extended range, so the conversion succeeds and the store into a double throws,
// where 1E5000 gives a warning instead. For the precision, -1E400 overflows before its sign is
// looked at.
TEST_F(Check_Input_Test, ValueBeyondTheDoubleRangeOverflowsAtTheStore) {
    for (std::string* field : {&fields.X0, &fields.Precision, &fields.Yn}) {
        for (const char* text : {"1E400", "-1E400"}) {
            SetUp();
            *field = text;
            try {
                Check();
                ADD_FAILURE() << text << ": no error";
            } catch (const EOverflow& e) {
                EXPECT_STREQ("Floating point overflow", e.what());
            }
            EXPECT_EQ(No_Exact_Value, Problem_Settings.Yn);
        }
    }
}

// A number too small for the double becomes 0 at the store, whether the
// reader holds it in extended (1E-4000) or not even there (1E-5000): the
// check says so for x0, y0, Xn and Y(Xn) and goes on with 0. A zero text, or
// a tiny number that the double keeps as a denormal, is taken without a word.
TEST_F(Check_Input_Test, ANonZeroValueTakenAsZeroIsNoted) {
    struct Case {
        const char* text;
        bool noted;
    };
    const Case cases[] = {
        {"0", false},
        {"0,0", false},
        {"-0E5", false},
        {" -000,000e-99999 ", false},
        {",0", false},
        {"-8,88888888888888E-4000", true},
        {"1E-4000", true},
        {" 1e-5000 ", true},
        {"-0,0001E-99999999999999", true},
        {"2E-324", true},  // below half the least denormal: rounds to 0
        {"0,000001E-320", true},
        {"3E-324", false},  // the least denormal, 4,9E-324
        {"-1E-320", false},
        {"0,5", false},
    };
    const std::pair<std::string Main_Fields::*, const char*> noted_fields[] = {
        {&Main_Fields::X0, Note_X0_Taken_As_Zero},
        {&Main_Fields::Y0, Note_Y0_Taken_As_Zero},
        {&Main_Fields::Xn, Note_Xn_Taken_As_Zero},
        {&Main_Fields::Yn, Note_Yn_Taken_As_Zero}};
    double TProblem_Settings::*const stored[] = {&TProblem_Settings::X0, &TProblem_Settings::Y0,
                                                 &TProblem_Settings::Xn, &TProblem_Settings::Yn};
    for (std::size_t f = 0; f < std::size(noted_fields); ++f) {
        const auto [field, note] = noted_fields[f];
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(note) + " / '" + c.text + "'");
            SetUp();
            fields.*field = c.text;
            std::vector<std::string> notes = {"left from before"};
            EXPECT_TRUE(Check_Input(fields, warning, &sink, &notes));
            EXPECT_EQ("", warning);
            EXPECT_EQ(notes, c.noted ? std::vector<std::string>{note} : std::vector<std::string>{});
            const double value = Problem_Settings.*stored[f];
            EXPECT_EQ(value == 0, c.noted || To_Double(StrToFloat(c.text)) == 0);
        }
    }

    // Each field its note, in the order of the fields, and the check goes on.
    fields = {"1", "1E-400", "-1E-400", "1E-4000", "0,000001", "-1E-5000"};
    std::vector<std::string> notes;
    EXPECT_TRUE(Check_Input(fields, warning, &sink, &notes));
    EXPECT_EQ(notes, (std::vector<std::string>{Note_X0_Taken_As_Zero, Note_Y0_Taken_As_Zero,
                                               Note_Xn_Taken_As_Zero, Note_Yn_Taken_As_Zero}));
    EXPECT_EQ(Problem_Settings.Yn, 0);
    EXPECT_EQ(Problem_Settings.Precision, 0.000001);
}

// The precision is refused before the exact value is read or computed.
TEST_F(Check_Input_Test, PrecisionMustBePositive) {
    for (const char* precision : {"0", "-0,001", "-0"}) {
        // "no number" would give the bad-field warning if it were read, so getting the precision
        // warning proves the order.
        for (const char* yn : {"", "3", "no number"}) {
            SCOPED_TRACE(std::string(precision) + " / '" + yn + "'");
            SetUp();
            fields.Precision = precision;
            fields.Yn = yn;
            EXPECT_FALSE(Check());
            EXPECT_EQ(Warning_Bad_Precision, warning);
            EXPECT_EQ(No_Exact_Value, Problem_Settings.Yn);
            EXPECT_TRUE(Func_Changed);
            EXPECT_EQ(0, sink.references);
        }
    }
}

TEST_F(Check_Input_Test, UnreachableReferenceAsksForTheExactValue) {
    fields.Yn = "";
    fields.Xn = "5000";  // the first pass alone would take five million steps
    EXPECT_FALSE(Check());
    EXPECT_EQ(Warning_No_Reference, warning);
    EXPECT_EQ(No_Exact_Value, Problem_Settings.Yn);
    EXPECT_TRUE(Func_Changed);
    // The fields were stored before the reference was refused, so the new Xn stays.
    EXPECT_EQ(5000, Problem_Settings.Xn);

    // The same problem with the value typed goes through.
    fields.Yn = "1";
    EXPECT_TRUE(Check());
    EXPECT_EQ(1, Problem_Settings.Yn);
}

// From 1E17 the reference's step of 0.001 leaves x where it is: the check
// says so at once, as it does for a reference out of reach, and the value can
// then be typed.
TEST_F(Check_Input_Test, AReferenceThatCannotAdvanceAsksForTheExactValue) {
    // Doubles near 1E17 are 16 apart, so this Xn is the next one after x0. Even in extended the
    // spacing is 1/128, and adding 0.001 rounds back to x.
    fields = {"1", "1E17", "0", "100000000000000016", "0,001", ""};
    EXPECT_FALSE(Check());
    EXPECT_EQ(Warning_Reference_Step_Too_Small, warning);
    EXPECT_EQ(No_Exact_Value, Problem_Settings.Yn);
    EXPECT_TRUE(Func_Changed);
    // The first pass was announced before the refusal, so this warning comes from a computation
    // that had begun.
    EXPECT_EQ(1, sink.references);
    EXPECT_EQ(1e17, Problem_Settings.X0);

    fields.Yn = "16";
    EXPECT_TRUE(Check());
    EXPECT_EQ(16, Problem_Settings.Yn);

    // Where x advances the same problem has its reference value.
    SetUp();
    // The same slope over the same length of 16, but near 1000 a step of 0.001 does move x.
    fields = {"1", "1000", "0", "1016", "0,001", ""};
    EXPECT_TRUE(Check());
    EXPECT_EQ(16, Problem_Settings.Yn);
    EXPECT_FALSE(Func_Changed);
}

struct Digits_Case {
    char separator;
    std::string precision;
    int digits;
};

const Digits_Case Digits_Cases[] = {
    {',', "0,000001", 8},
    {',', "0,001", 5},
    {',', "1E-6", 6},
    {',', "0,5", 3},
    {',', "10", 4},
    {',', " 0,5 ", 4},
    {'.', "0.000001", 8},
    {'.', "0.001", 5},
    {'.', "1e-6", 6},
    {',', "0," + std::string(297, '0') + "1", 44},  // 300 kept modulo 256
};

// The count is the characters after the separator plus 2, blanks included: "0,001" gives 3 + 2 = 5
// and " 0,5 " gives 2 + 2 = 4. Without a separator the whole text counts, so "1E-6" gives 4 + 2 =
// 6. The long row has 298 + 2 = 300, and 300 - 256 = 44.
TEST_F(Check_Input_Test, DigitsCountAfterTheDecimalSeparator) {
    for (const Digits_Case& c : Digits_Cases) {
        SCOPED_TRACE(std::string(1, c.separator) + " '" + c.precision + "'");
        SetUp();
        // Must follow SetUp, which sets the comma again.
        Set_Decimal_Separator(c.separator);
        fields = {"x", "0", "1", "2", c.precision, "1"};
        EXPECT_TRUE(Check());
        EXPECT_EQ(c.digits, Problem_Settings.Digits);
    }
}

}  // namespace
