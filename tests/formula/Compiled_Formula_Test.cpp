// The compiled form of a formula against the text road it stands for
// (Formula_XY: both Replace_Var passes, then a fresh evaluator reads the
// text): for random texts of the whole language and random points, the same
// extended value bit for bit, or the same error, of the same type with the
// same message. Then the cases that must be there whatever the random draw:
// every message of the evaluator, the nesting limit met by a variable's
// parenthesis, a text of 100,000 characters, and the cache behind Func_Value.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <map>
#include <thread>
#include <typeinfo>
#include <vector>

#include "Formula_Test_Support.h"
#include "Random_Formulas.h"
#include "formula/Compiled_Formula.h"
#include "formula/Formula.h"
#include "formula/Func_Value.h"
#include "platform/Float_Text.h"

namespace {

// The outcome with the error's exact type: a value's ten bytes, or the type
// and message.
struct Result {
    bool ok = false;
    unsigned char bits[10] = {};
    std::string error;  // "<type>: <message>"

    friend bool operator==(const Result& a, const Result& b) {
        return a.ok == b.ok && std::memcmp(a.bits, b.bits, sizeof a.bits) == 0 && a.error == b.error;
    }
};

const char* Type_Name(const Error& e) {
    if (dynamic_cast<const ERxParserError*>(&e)) return "ERxParserError";
    if (dynamic_cast<const EFormula_Too_Deep*>(&e)) return "EFormula_Too_Deep";
    if (dynamic_cast<const EInvalidOp*>(&e)) return "EInvalidOp";
    if (dynamic_cast<const EZeroDivide*>(&e)) return "EZeroDivide";
    if (dynamic_cast<const EOverflow*>(&e)) return "EOverflow";
    return typeid(e).name();
}

template <class Compute>
Result Result_Of(Compute&& compute) {
    Result r;
    try {
        const long double v = static_cast<long double>(compute());
        r.ok = true;
        std::memcpy(r.bits, &v, sizeof r.bits);
    } catch (const Error& e) {
        r.error = std::string(Type_Name(e)) + ": " + e.what();
    } catch (const std::exception& e) {
        r.error = std::string("other: ") + e.what();
    }
    return r;
}

std::string Describe(const Result& r) {
    if (!r.ok) return r.error;
    long double v;
    std::memcpy(&v, r.bits, sizeof r.bits);
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg (%La)", v, v);
    return text;
}

std::string Point_Text(double x, double y) {
    char text[96];
    std::snprintf(text, sizeof text, "x = %.17g (%a), y = %.17g (%a)", x, x, y, y);
    return text;
}

Result By_Text(const std::string& formula, double x, double y) {
    return Result_Of([&] { return Formula_XY(formula, 'x', 'y', x, y); });
}

std::string Printable(const std::string& text) {
    if (text.size() > 300) return Printable(text.substr(0, 300)) + "... (" + std::to_string(text.size()) + " chars)";
    std::string out;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) >= 127) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

// The outcome of the compiled form, which must take the text, at (x, y); the
// text road's when the program cannot take the values (too tiny for its pool).
Result Compiled_At(Compiled_Formula& compiled, double x, double y, const std::string& formula) {
    if (!compiled.Set_Variables(x, y)) return Result_Of([&] { return Func_Value(formula, x, y); });
    return Result_Of([&] { return compiled.Run(); });
}

// Compares both roads at each point; a text the compiled form does not take
// counts as such and is compared through Func_Value.
struct Comparison {
    long pairs = 0;
    long texts = 0;
    long not_modelled = 0;
    long values_not_taken = 0;  // points of a compiled text that went by the text
    long errors = 0;
    int failures = 0;
    std::map<std::string, long> by_message;

    void Check(Compiled_Formula& compiled, const std::string& formula, double x, double y) {
        ++pairs;
        const Result want = By_Text(formula, x, y);
        if (compiled.Modelled() && !compiled.Set_Variables(x, y)) ++values_not_taken;
        const Result got = compiled.Modelled()
                               ? Compiled_At(compiled, x, y, formula)
                               : Result_Of([&] { return Func_Value(formula, x, y); });
        if (!want.ok) { ++errors; ++by_message[want.error]; }
        if (got == want) return;
        ++failures;
        ADD_FAILURE() << "\"" << Printable(formula) << "\" at " << Point_Text(x, y)
                      << " with separator '" << Decimal_Separator() << "'\n  compiled: "
                      << Describe(got) << "\n  text:     " << Describe(want);
    }

    void Compile(Compiled_Formula& compiled, const std::string& formula) {
        compiled.Compile(formula);
        ++texts;
        if (!compiled.Modelled()) ++not_modelled;
    }
};

// Sanitizer builds run the same comparison on a fifth of the pairs.
#if defined(__SANITIZE_ADDRESS__)
constexpr long Pairs_Per_Separator = 100'000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr long Pairs_Per_Separator = 100'000;
#else
constexpr long Pairs_Per_Separator = 500'000;
#endif
#else
constexpr long Pairs_Per_Separator = 500'000;
#endif

using Compiled_Formula_Test = Both_Separators;
RUN_WITH_BOTH_SEPARATORS(Compiled_Formula_Test);

TEST_P(Compiled_Formula_Test, AgreesWithTheTextOnRandomFormulasAndPoints) {
    // ODE_DIFFERENTIAL_SEED draws another sample (for longer runs by hand).
    const char* seed_text = std::getenv("ODE_DIFFERENTIAL_SEED");
    const std::uint64_t seed = (seed_text ? std::strtoull(seed_text, nullptr, 10) : 16) * 16 +
                               (GetParam() == ',' ? 8 : 0);
    // Shared out over a few threads, each with its own draw: the errors
    // (about half of the points) cost the most, in their unwinding.
    constexpr int Threads = 4;
    Comparison parts[Threads];
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&parts, t, seed] {
            random_formulas::Generator g(seed + static_cast<std::uint64_t>(t));
            Compiled_Formula compiled;
            Comparison& c = parts[t];
            while (c.pairs < Pairs_Per_Separator / Threads && c.failures < 10) {
                const std::string formula = g.Formula();
                c.Compile(compiled, formula);
                for (int i = 0; i < 24; ++i) c.Check(compiled, formula, g.Value(), g.Value());
            }
        });
    for (std::thread& t : threads) t.join();
    Comparison c;
    for (const Comparison& part : parts) {
        c.pairs += part.pairs;
        c.texts += part.texts;
        c.errors += part.errors;
        c.not_modelled += part.not_modelled;
        c.values_not_taken += part.values_not_taken;
        c.failures += part.failures;
        for (const auto& [message, n] : part.by_message) c.by_message[message] += n;
    }
    std::printf("[ compiled ] separator '%c': %ld pairs on %ld texts, %ld of them errors; "
                "%ld texts (%.3f%%) and %ld points (%.3f%%) left to the text road\n",
                GetParam(), c.pairs, c.texts, c.errors, c.not_modelled,
                100.0 * static_cast<double>(c.not_modelled) / static_cast<double>(c.texts),
                c.values_not_taken, 100.0 * static_cast<double>(c.values_not_taken) / static_cast<double>(c.pairs));
    for (const auto& [message, n] : c.by_message) std::printf("    %s: %ld\n", message.c_str(), n);
    EXPECT_EQ(c.failures, 0);
    // The random texts must reach the values and every kind of error: the
    // four messages of the evaluator, the three arithmetic faults and the
    // nesting limit.
    EXPECT_GE(c.pairs, Pairs_Per_Separator);
    EXPECT_GT(c.errors, c.pairs / 10);
    EXPECT_LT(c.errors, c.pairs * 9 / 10);
    EXPECT_EQ(c.by_message.size(), 8u);
}

// Values whose 15-digit text the fast reading cannot be sure of (ties and
// near-ties, the extremes) read back as their texts do.
TEST_P(Compiled_Formula_Test, VariablesReadBackAsTheirTexts) {
    random_formulas::Generator g(7);
    Compiled_Formula compiled;
    Comparison c;
    long slow = 0;
    const char* const formulas[] = {"x", "-y", "x*1", "2*-x", "x-y", "(x)+0*y"};
    for (int i = 0; i < 20000; ++i) {
        const double x = g.Value();
        const double y = g.Value();
        long double fast;
        if (!Fast_Fifteen_Digit_Value(x, fast)) ++slow;
        EXPECT_EQ(Fifteen_Digit_Value(x), static_cast<long double>(StrToFloat(FloatToStr(x))))
            << Point_Text(x, y);
        for (const char* f : formulas) {
            c.Compile(compiled, f);
            ASSERT_TRUE(compiled.Modelled()) << f;
            c.Check(compiled, f, x, y);
        }
        if (c.failures > 10) break;
    }
    std::printf("[ compiled ] %ld of 20000 values read by the text\n", slow);
    EXPECT_EQ(c.failures, 0);
}

struct Point_Case {
    std::string formula;  // '#' is the decimal separator
    double x, y;
    std::string expected;  // "<type>: <message>", or "" for a value
};

void Check_Case(const Point_Case& p) {
    const std::string formula = With_Separator(p.formula);
    Compiled_Formula compiled;
    compiled.Compile(formula);
    ASSERT_TRUE(compiled.Modelled()) << Printable(formula);
    const Result want = By_Text(formula, p.x, p.y);
    const Result got = Compiled_At(compiled, p.x, p.y, formula);
    EXPECT_EQ(got, want) << "\"" << Printable(formula) << "\" at " << Point_Text(p.x, p.y)
                         << "\n  compiled: " << Describe(got) << "\n  text:     " << Describe(want);
    if (p.expected.empty())
        EXPECT_TRUE(want.ok) << Printable(formula) << ": " << want.error;
    else
        EXPECT_EQ(want.error, p.expected) << Printable(formula);
    EXPECT_EQ(Result_Of([&] { return Func_Value(formula, p.x, p.y); }), want) << Printable(formula);
}

const std::string Syntax = "ERxParserError: Syntax error";
const std::string Cramp = "ERxParserError: Invalid condition (no cramp)";
const std::string Zero = "ERxParserError: Divide by zero";
const std::string Floating = "ERxParserError: Invalid floating operation";
const std::string Deep = "EFormula_Too_Deep: Formula nested too deeply";
const std::string Invalid_Op = "EInvalidOp: Invalid floating point operation";
const std::string Zero_Divide = "EZeroDivide: Floating point division by zero";
const std::string Overflow = "EOverflow: Floating point overflow";

std::string Nested(int levels, const std::string& open, const std::string& inner) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    return text + inner + std::string(static_cast<std::size_t>(levels), ')');
}

TEST_P(Compiled_Formula_Test, EveryMessageArisesWhereTheTextRaisesIt) {
    const Point_Case cases[] = {
        {"x+", 1, 0, Syntax},
        {"2x", 1, 0, Syntax},
        {"x y", 1, 2, Syntax},
        {"", 1, 2, Syntax},
        {"(x", 1, 0, Cramp},
        {"x)", 1, 0, Cramp},
        {"((x)<2)", 1, 0, Cramp},
        {"sqrt((x)<2)+1/0", -1, 0, Floating},  // the function's fault comes before the ')'
        {"1/x", 0, 0, Zero},
        {"1/sqrt(x)", -1, 0, Zero},
        {"1/(2+*x)", 1, 0, Zero},
        {"tan(x)", 1e19, 0, Zero},
        {"y/(x-1)", 1, 0, Zero},
        {"sqrt(x)", -1, 0, Floating},
        {"ln(x)", 0, 0, Floating},
        {"log(y)", 0, -5, Floating},
        {"exp(x)", 1e6, 0, Floating},
        {"arcsin(x)", -1, 0, Floating},
        {"int(x)", 1e300, 0, Floating},
        {"sqr(x)", 1e300, 0, ""},
        {"sqr(x*x*x*x*x*x*x*x*x*x*x*x*x*x*x*x)", 1e300, 0, Floating},
        {"sqr(x*x*x*x*x*x*x*x*x*x*x*x*x*x*x*x*x)", 1e300, 0, Overflow},
        {"x^0#5", -8, 0, Invalid_Op},
        {"x^-1", 0, 0, Zero_Divide},
        {"x^20", 1e300, 0, Overflow},
        {"1E5000*x", 1, 0, Overflow},
        {"x*1E5000", 1, 0, Overflow},
        {"x/1E5000", 1, 0, Zero},
        {Nested(Max_Nesting + 1, "(", "x"), 1, 0, Deep},
        // The first fault met from the left wins.
        {"x^20+1/0", 1e300, 0, Overflow},
        {"1/0+x^20", 1e300, 0, Zero},
        {"sqrt(x)+(", -1, 0, Cramp},
        {"sqrt(x)+2y", -1, 0, Floating},
        {"sqrt(y)+2y", -1, 0, Syntax},
        {"x*y*1E5000+", 1, 1, Overflow},
        {"x*y+", 1e300, 1e300, Syntax},
        {"x*y*x*y*x*y*x*y*x*y*x*y*x*y*x*y+", 1e300, 1e300, Syntax},
        {"x*y*x*y*x*y*x*y*x*y*x*y*x*y*x*y*x+", 1e300, 1e300, Overflow},
    };
    for (const Point_Case& p : cases) Check_Case(p);
}

// A negative value reads as a parenthesis: one level of nesting more, and it
// may end an expression where a number may not. Each at both signs.
TEST_P(Compiled_Formula_Test, TheSignOfAValueChangesTheReadingAsTheTextDoes) {
    const Point_Case cases[] = {
        {Nested(Max_Nesting, "(", "x"), 2, 0, ""},
        {Nested(Max_Nesting, "(", "x"), -2, 0, Deep},
        {Nested(Max_Nesting - 1, "(", "x"), -2, 0, ""},
        {Nested(Max_Nesting, "(", "-x"), 2, 0, ""},
        {Nested(Max_Nesting, "(", "-x"), -2, 0, Deep},
        {Nested(Max_Nesting, "SIN(", "y"), 0, -1, Deep},
        {Nested(Max_Nesting, "SIN(", "y"), 0, 1, ""},
        {"1/" + Nested(Max_Nesting, "(", "x"), -2, 0, Deep},
        {"1/" + Nested(Max_Nesting, "(", "x"), 2, 0, ""},
        {Nested(Max_Nesting, "(", "x<1"), 2, 0, Syntax},
        {Nested(Max_Nesting, "(", "x<1"), -2, 0, Deep},
        {"1/" + Nested(Max_Nesting, "(", "x<1"), 2, 0, Zero},
        {"1/" + Nested(Max_Nesting, "(", "x<1"), -2, 0, Deep},
        {"x<1", 1, 0, Syntax},
        {"x<1", -1, 0, ""},
        {"2*x=3", -1, 0, ""},
        {"y>x", -1, -2, ""},
        {"(x<1)", -1, 0, Cramp},
        {"(x<1)", 1, 0, Syntax},
        {"(2*x>1)/0", -1, 0, Cramp},
        {"(2*x>1)/0", 1, 0, Syntax},
        {"1/x<1", -1, 0, ""},
        {"1/x<1", 1, 0, Zero},
        {"x(1)", -1, 0, Syntax},
        {"x(1)", 1, 0, Syntax},
        {"x^20*x<1", -1e300, 0, Overflow},
        {"x^20*x<1", 1e300, 0, Overflow},
        {"x^20*x<1", -2, 0, ""},
        {"x^20*x<1", 2, 0, Syntax},
        {"2*-x", -3, 0, ""},
        {"2*-x", 0, 0, ""},
        {"2*-x", -0.0, 0, ""},
        {"-x", -0.0, 0, ""},
        {"(-x)*1", 0, 0, ""},
        {"1++x", -1, 0, ""},
        {"-x^2", -3, 0, ""},
        {"x^-y", 2, -3, ""},
        {"exp(-x)", -2.5, 0, ""},
        {"-(x)", -2.5, 0, ""},
        {"(-(x))", 0, 0, ""},
        {"0-(-x)", -0.0, 0, ""},
        {"x-y", 2, -1, ""},
        {"x--y", 2, -1, ""},
        {"x-+y", 2, -1, ""},
        {"x+-y", 2, -1, ""},
        {"(--y)", 0, -1, Syntax},
        {"(--y)", 0, 1, Syntax},
        {"2*+-x", -1, 0, Syntax},
        // A value in exponent notation is one number token as well.
        {"x+y", 0, 0.00001, ""},
        {"x*y", 1e20, -1.5e-7, ""},
        {"x<1", 1e-300, 0, Syntax},
        {"x<1", -1e-300, 0, ""},
    };
    for (const Point_Case& p : cases) Check_Case(p);
}

// Variables glued to a number's exponent would be read as part of it: the
// compiled form leaves such texts to the text road, and Func_Value agrees.
TEST_P(Compiled_Formula_Test, TextsItCannotStandForGoByTheText) {
    const char* const texts[] = {"2E-x", "1e+y*2", "3*1#5E-x"};
    for (const char* t : texts) {
        const std::string formula = With_Separator(t);
        Compiled_Formula compiled;
        compiled.Compile(formula);
        EXPECT_FALSE(compiled.Modelled()) << formula;
        for (const double v : {3.0, -3.0, 1.5, 0.0, 1e-5})
            EXPECT_EQ(Result_Of([&] { return Func_Value(formula, v, v); }), By_Text(formula, v, v))
                << formula << " at " << v;
    }
}

TEST_P(Compiled_Formula_Test, TextsOfAHundredThousandCharacters) {
    std::string sum;
    while (sum.size() < 100'000) sum += "x*y-y/x+";
    sum += "1";
    std::string blanks = std::string(50'000, ' ') + "x -\ty" + std::string(50'000, '\n');
    std::string deep = Nested(50'000, "(", "x");
    std::string wide_deep = Nested(1'000, "(", sum.substr(0, 98'000) + "x");
    std::string broken = sum;
    broken[60'000] = '<';
    for (const std::string* f : {&sum, &blanks, &deep, &wide_deep, &broken})
        for (const auto& [x, y] : {std::pair{0.5, -0.25}, std::pair{-3.0, 7.0}, std::pair{0.0, 1e300}}) {
            Compiled_Formula compiled;
            compiled.Compile(*f);
            ASSERT_TRUE(compiled.Modelled());
            const Result want = By_Text(*f, x, y);
            EXPECT_EQ(Compiled_At(compiled, x, y, *f), want) << Printable(*f) << " at " << Point_Text(x, y);
        }
    EXPECT_EQ(By_Text(deep, 1, 1).error, Deep);
}

// The short programs that run as straight code (one operation on two values,
// or two such pairs and an operation on both): every combination of the four
// operations, with values that give results of either sign, zeros for the
// divisions and overflows, each error where the program raises it.
TEST_P(Compiled_Formula_Test, StraightCodeGivesWhatTheProgramGives) {
    const char ops[] = {'+', '-', '*', '/'};
    const std::pair<double, double> points[] = {
        {0.5, 2}, {-3, 0.25}, {0.0, 1.5}, {1.5, 0.0}, {0.0, 0.0}, {-0.0, 2}, {1e300, 1e300},
        {1e300, -1e-300}, {1e-300, 1e300}, {2.0 / 3, -1.0 / 7}};
    for (const char op1 : ops)
        for (const char op2 : ops)
            for (const char op3 : ops) {
                const std::string texts[] = {std::string("(x") + op1 + "y)" + op3 + "(2" + op2 + "x)",
                                             std::string("x") + op1 + "y",
                                             std::string("(3") + op1 + "x)" + op3 + "(y" + op2 + "y)"};
                for (const std::string& formula : texts) {
                    Compiled_Formula compiled;
                    compiled.Compile(formula);
                    ASSERT_TRUE(compiled.Modelled()) << formula;
                    for (const auto& [x, y] : points) {
                        ASSERT_TRUE(compiled.Set_Variables(x, y));
                        const Result got = Result_Of([&] { return compiled.Run(); });
                        EXPECT_EQ(got, By_Text(formula, x, y)) << formula << " at " << Point_Text(x, y)
                                                               << ": " << Describe(got);
                    }
                }
            }
}

// The program keeps the last value of x and of y with its bits: a sequence of
// points that repeats, changes only one value, goes through both zeros, or
// through values the program cannot take, must give what each point gives
// alone.
TEST_P(Compiled_Formula_Test, TheLastValuesKeptAreThoseOfTheLastPoint) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, double> points[] = {
        {0.5, 2},   {0.5, 2},     {0.5, 3},  {0.25, 3}, {0.0, 3},  {-0.0, 3}, {-0.0, -0.0},
        {0.0, 0.0}, {1e-320, 1},  {1e-320, 1}, {0.5, 1},  {inf, 1},  {0.5, 1},  {0.5, -inf},
        {-2, -inf}, {-2, 1.5},    {-2, 1.5}, {3, 1.5},  {0.0, 1.5}, {0.0, 1.5}};
    for (const char* text : {"x*y-y", "2*-x+y^2", "x<y", "exp(-x)*y"}) {
        const std::string formula = With_Separator(text);
        Compiled_Formula compiled;
        compiled.Compile(formula);
        ASSERT_TRUE(compiled.Modelled()) << formula;
        for (const auto& [x, y] : points) {
            const Result want = By_Text(formula, x, y);
            const bool taken = compiled.Set_Variables(x, y);
            // 1e-320 is too tiny for the pool; a value the program never
            // reads (y in x<y at x >= 0) is not asked for.
            if (std::isfinite(x) && std::isfinite(y) && std::fabs(x) != 1e-320) {
                EXPECT_TRUE(taken) << formula << " at " << Point_Text(x, y);
            }
            const std::string what = formula + " at " + Point_Text(x, y);
            if (taken) {
                EXPECT_EQ(Result_Of([&] { return compiled.Run(); }), want) << what;
            }
            EXPECT_EQ(Result_Of([&] { return Func_Value(formula, x, y); }), want) << what;
        }
    }
}

// The equation's variables by name: x and y, in slots 0 and 1, and no other
// letter, in another case neither; a letter that is none (the equation's z)
// is read as the text reads it, a syntax error by every road.
TEST_P(Compiled_Formula_Test, TheEquationsVariablesAreXAndY) {
    struct Name_Case {
        char name;
        int slot;  // -1: no variable
    };
    const Name_Case names[] = {{'x', 0}, {'y', 1}, {'X', -1}, {'Y', -1}, {'z', -1}, {'Z', -1}};
    for (const Name_Case& c : names) EXPECT_EQ(Equation_Variables.Slot_Of(c.name), c.slot) << c.name;
    EXPECT_EQ(Equation_Variables.Count(), 2);

    const double x = -2.5;
    const double y = 4;
    const Result syntax_error = Result_Of([] { return Formula_Value("*"); });
    ASSERT_EQ(syntax_error.error, "ERxParserError: " + std::string(Message_Syntax_Error));
    const std::pair<const char*, Result> cases[] = {
        {"x", Result_Of([&] { return Extended(x); })},
        {"y", Result_Of([&] { return Extended(y); })},
        {"x^2 - y", Result_Of([&] { return Extended(2.25L); })},
        {"X", syntax_error},
        {"Y", syntax_error},
        {"z", syntax_error},
        {"Z", syntax_error},
        {"x + z", syntax_error},
        {"sin(z)*y", syntax_error},
        {"2*x - 3*y + z", syntax_error},
    };
    for (const auto& [text, want] : cases) {
        const std::string formula = text;
        Compiled_Formula compiled;
        compiled.Compile(formula);
        ASSERT_TRUE(compiled.Modelled()) << formula;
        ASSERT_TRUE(compiled.Set_Variables(x, y)) << formula;
        EXPECT_EQ(Result_Of([&] { return compiled.Run(); }), want) << formula << ": compiled";
        EXPECT_EQ(By_Text(formula, x, y), want) << formula << ": Formula_XY";
        EXPECT_EQ(Result_Of([&] { return Func_Value_By_Text(formula, x, y); }), want)
            << formula << ": Func_Value_By_Text";
        EXPECT_EQ(Result_Of([&] { return Func_Value(formula, x, y); }), want) << formula << ": Func_Value";
    }
}

// Both readers take the variables from the table they are given: with the
// slots swapped the random texts give what the text road gives with the
// values swapped, by the compiled form and by the text road of that table;
// a table of a letter of its own takes that letter and no other.
TEST_P(Compiled_Formula_Test, TheVariablesAreTheRowsOfTheTableGiven) {
    static constexpr Variable_Entry swapped_rows[] = {{'y', 0}, {'x', 1}};
    static constexpr Variable_Table swapped{swapped_rows};
    static_assert(swapped.Well_Formed());
    random_formulas::Generator g(GetParam() == ',' ? 271 : 314);
    Compiled_Formula compiled;
    int failures = 0;
    long modelled = 0;
    for (int n = 0; n < 3000 && failures < 10; ++n) {
        const std::string formula = g.Formula();
        compiled.Compile(formula, swapped);
        if (compiled.Modelled()) ++modelled;
        for (int i = 0; i < 8; ++i) {
            const double x = g.Value();
            const double y = g.Value();
            const Result want = By_Text(formula, x, y);
            const double values[] = {y, x};
            const Extended extended_values[] = {y, x};
            const Result by_text = Result_Of([&] { return Value_By_Text(formula, swapped, values); });
            const Result by_replacing =
                Result_Of([&] { return Formula_Of_Variables(formula, swapped, extended_values); });
            const bool taken = compiled.Modelled() && compiled.Set_Variable(0, y) && compiled.Set_Variable(1, x);
            const Result got = taken ? Result_Of([&] { return compiled.Run(); }) : by_text;
            if (got == want && by_text == want && by_replacing == want) continue;
            ++failures;
            ADD_FAILURE() << "\"" << Printable(formula) << "\" at " << Point_Text(x, y) << "\n  compiled: "
                          << Describe(got) << "\n  by text: " << Describe(by_text)
                          << "\n  by replacing: " << Describe(by_replacing) << "\n  Formula_XY: " << Describe(want);
        }
    }
    EXPECT_GT(modelled, 2000);

    static constexpr Variable_Entry t_rows[] = {{'t', 0}};
    static constexpr Variable_Table t_only{t_rows};
    const Result syntax_error = Result_Of([] { return Formula_Value("*"); });
    const std::pair<const char*, Result> cases[] = {
        {"t^2 - 2*t", Result_Of([] { return Extended(15); })},  // (-3)^2 - 2*(-3)
        {"T", syntax_error},
        {"t*x", syntax_error},
        {"y", syntax_error},
    };
    for (const auto& [text, want] : cases) {
        const std::string formula = text;
        compiled.Compile(formula, t_only);
        ASSERT_TRUE(compiled.Modelled()) << formula;
        ASSERT_TRUE(compiled.Set_Variable(0, -3)) << formula;
        EXPECT_EQ(Result_Of([&] { return compiled.Run(); }), want) << formula << ": compiled";
        const double value[] = {-3};
        EXPECT_EQ(Result_Of([&] { return Value_By_Text(formula, t_only, value); }), want) << formula;
        const Extended extended_value[] = {-3};
        EXPECT_EQ(Result_Of([&] { return Formula_Of_Variables(formula, t_only, extended_value); }), want)
            << formula;
    }
}

// Func_Value keeps the last formula of each thread compiled: other formulas,
// another separator and other threads in between change nothing.
TEST(Func_Value_Cache, FollowsTheFormulaTheSeparatorAndTheThread) {
    const std::string formulas[] = {"2 * x - 3 * y", "x/y", "sin(x)*y + x^2", "1#5*x", "2x"};
    for (int round = 0; round < 3; ++round)
        for (const char separator : {'.', ',', '.'}) {
            Set_Decimal_Separator(separator);
            for (const std::string& f : formulas) {
                const std::string formula = With_Separator(f);
                for (const double x : {0.5, -2.0, 0.0})
                    EXPECT_EQ(Result_Of([&] { return Func_Value(formula, x, 1.5); }),
                              By_Text(formula, x, 1.5))
                        << formula << " separator " << separator;
            }
        }
    Set_Decimal_Separator('.');

    // Two threads, each with its own formula, in step with each other.
    std::vector<Result> got[2];
    std::vector<Result> want[2];
    const std::string per_thread[2] = {"x*y+1", "x-y*2"};
    std::thread threads[2];
    for (int t = 0; t < 2; ++t)
        threads[t] = std::thread([&, t] {
            for (int i = 0; i < 2000; ++i) {
                const double x = i * 0.37 - 300;
                got[t].push_back(Result_Of([&] { return Func_Value(per_thread[t], x, 0.5); }));
            }
        });
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < 2; ++t) {
        for (int i = 0; i < 2000; ++i) want[t].push_back(By_Text(per_thread[t], i * 0.37 - 300, 0.5));
        EXPECT_TRUE(got[t] == want[t]) << per_thread[t];
    }
}

}  // namespace
