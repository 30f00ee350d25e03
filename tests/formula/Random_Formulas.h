#pragma once

// Random formula texts of the whole formula language and random points (x, y)
// for the differential test of the compiled form: valid and invalid texts,
// every function, constant and number form, both decimal separators, signs,
// blanks, deep nesting; values spread uniformly, over the decades and over the
// bit patterns, with the 15-digit ties and near-ties, zeros and the extremes.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "formula/Functions.h"
#include "formula/Parsing.h"
#include "platform/Numbers.h"

namespace random_formulas {

class Generator {
public:
    explicit Generator(std::uint64_t seed) : random_(seed) {}

    std::uint64_t Next() { return random_(); }
    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }

    // A formula: usually well formed, sometimes edited into a broken one.
    std::string Formula() {
        std::string text = Chance(5) ? Blanks() : std::string();
        if (Chance(10)) text += Sign();
        text += Expression(1 + Below(5));
        if (Chance(4)) text += Stop_Char() + Expression(1);
        if (Below(1000) < 4) text = At_The_Nesting_Limit(text);
        if (Chance(12)) Edit(text);
        return text;
    }

    // The text inside levels of parentheses and function arguments from a few
    // below the nesting limit to a few beyond it (where a negative value's own
    // parenthesis may be the one level too many).
    std::string At_The_Nesting_Limit(const std::string& inner) {
        static const char* const openers[] = {"(", "-(", "+(", " (", "ABS(", "sin(", "-SQRT("};
        const int levels = Max_Nesting - 3 + Below(6);
        std::string text;
        text.reserve(inner.size() + 7 * static_cast<std::size_t>(levels));
        for (int i = 0; i < levels; ++i) text += openers[Below(7)];
        text += inner;
        for (int i = 0; i < levels; ++i) text += Chance(1) ? ") " : ")";
        return text;
    }

    // A point value of one of the kinds the evaluator must take alike.
    double Value() {
        switch (Below(10)) {
            case 0: return Uniform(-10, 10);
            case 1: return Uniform(-1e6, 1e6);
            case 2: {  // spread over all the decades, either sign
                const double e = Uniform(-323, 308);
                return Signed(std::pow(10.0, e));
            }
            case 3: {  // any finite bit pattern
                for (;;) {
                    const std::uint64_t bits = random_();
                    double v;
                    std::memcpy(&v, &bits, sizeof v);
                    if (std::isfinite(v)) return v;
                }
            }
            case 4: return Tie();
            case 5: return Near_Tie();
            case 6: return Special();
            case 7: return Signed(static_cast<double>(Below(2000)) / 8);  // short decimals
            case 8: {  // a 15-digit decimal read as double, as typed values are
                const double e = Uniform(-20, 25);
                return Signed(std::pow(10.0, e));
            }
            default: return Uniform(-2, 2);
        }
    }

private:
    double Uniform(double low, double high) {
        return low + (high - low) * (static_cast<double>(random_() >> 11) * 0x1p-53);
    }
    double Signed(double v) { return Chance(50) ? -v : v; }

    // Exact doubles that lie exactly half-way between two 15-digit numbers:
    // integers of 16 digits ending in 5, and numbers of 15 digits and a half.
    double Tie() {
        if (Chance(50)) {
            const std::uint64_t low = 1000000000000000ull;
            const std::uint64_t high = 9007199254740992ull;  // 2^53
            const std::uint64_t n = (low + random_() % (high - low)) / 10 * 10 + 5;
            return Signed(static_cast<double>(n));
        }
        const std::uint64_t n = 100000000000000ull + random_() % 900000000000000ull;
        return Signed(static_cast<double>(n) + 0.5);
    }

    // The doubles next to a half-way point n5 x 10^q of the 15-digit rounding.
    double Near_Tie() {
        const std::uint64_t n = 100000000000000ull + random_() % 900000000000000ull;
        const int q = Below(60) - 40;
        const long double middle = (static_cast<long double>(n) + 0.5L) * std::pow(10.0L, q);
        double v = static_cast<double>(middle);
        for (int steps = Below(4); steps > 0; --steps)
            v = std::nextafter(v, Chance(50) ? std::numeric_limits<double>::infinity() : 0.0);
        return Signed(v);
    }

    double Special() {
        static const double values[] = {
            0.0,
            -0.0,
            1,
            -1,
            DBL_MAX,
            -DBL_MAX,
            DBL_MIN,
            -DBL_MIN,
            DBL_TRUE_MIN,
            -DBL_TRUE_MIN,
            1e15,
            999999999999999.4,
            999999999999999.5,
            999999999999999.6,
            0.0001,
            0.00009999999999999995,
            0.000099999999999999,
            1e-5,
            1.5e-7,
            1e20,
            1e300,
            1e-300,
            123456789012345678.0,
            0.1,
            1.0 / 3,
            2.0 / 3,
            9223372036854775808.0,
            2147483647.0,
            2147483648.0,
            0.5,
            2.5,
            -2.5,
            3.5,
            1e-13,
            1e-14,
            1e41,
            1e42,
        };
        return values[Below(sizeof values / sizeof values[0])];
    }

    std::string Blanks() {
        static const char* const blanks[] = {" ", "  ", "\t", "\n", " \r\n "};
        return blanks[Below(5)];
    }
    std::string Blank() { return Chance(15) ? Blanks() : std::string(); }

    std::string Sign() {
        static const char* const signs[] = {"-", "+", "-", "--", "+-", "-+"};
        return Chance(85) ? std::string(1, Chance(70) ? '-' : '+') : signs[Below(6)];
    }

    std::string Stop_Char() {
        static const char stops[] = {',', '<', '=', '>', ')'};
        return std::string(1, stops[Below(5)]);
    }

    std::string Point() { return std::string(1, Chance(50) ? '.' : Decimal_Separator()); }

    std::string Digits(int count) {
        std::string d;
        for (int i = 0; i < count; ++i) d += static_cast<char>('0' + Below(10));
        return d;
    }

    std::string Number() {
        switch (Below(12)) {
            case 0: return Digits(1 + Below(3)) + Point() + Digits(1 + Below(4));
            case 1: return Point() + Digits(1 + Below(5));
            case 2: return Digits(1 + Below(3)) + Point();
            case 3: {
                std::string e = Digits(1 + Below(3));
                if (Chance(40)) e += Point() + Digits(Below(3));
                e += Chance(70) ? "E" : "e";
                if (Chance(60)) e += Chance(50) ? "-" : "+";
                if (Chance(90)) e += Digits(1 + Below(Chance(10) ? 4 : 2));
                return e;
            }
            case 4: return Digits(18 + Below(8));  // past the 19 digits of the quick reading
            case 5: {
                static const char hex[] = "0123456789ABCDEFabcdef";
                std::string h = "$";
                const int n = Chance(10) ? Below(11) : 1 + Below(8);
                for (int i = 0; i < n; ++i) h += hex[Below(22)];
                return h;
            }
            case 6: return "1E" + std::string(Chance(50) ? "-" : "") + std::to_string(4900 + Below(200));
            case 7:
                if (Chance(30)) return Digits(1) + Point() + Digits(1) + Point() + Digits(1);  // 1.2.3
                return Digits(1 + Below(2));
            default: return Digits(1 + Below(4));
        }
    }

    std::string Constant() {
        static const char* const constants[] = {"E", "e", "PI", "pi", "Pi", "pI"};
        return constants[Below(6)];
    }

    std::string Function_Name() {
        std::string name = Function_Table[Below(Function_Count)].Name;
        for (char& c : name)
            if (Chance(40)) c = static_cast<char>(c - 'A' + 'a');
        if (Chance(3)) return Chance(50) ? "FOO" : name + "X";
        return name;
    }

    // x or y; now and then a letter that is no variable, or one glued to a
    // number's exponent (which the compiled form leaves to the text).
    std::string Variable() {
        if (Chance(97)) return Chance(50) ? "x" : "y";
        static const char* const odd[] = {"X", "Y", "2x", "xy", "x y", "x2", "x_1", "x.5",
                                          "$x", "x$", "2 x", "xx", "y,5", "3E x"};
        if (Chance(5)) return Chance(50) ? "2E-x" : "1e+y";
        return odd[Below(sizeof odd / sizeof odd[0])];
    }

    std::string Factor(int budget) {
        std::string sign = Chance(12) ? Sign() : std::string();
        std::string f;
        const int kind = budget <= 0 ? Below(4) : Below(9);
        switch (kind) {
            case 0:
            case 1: f = Variable(); break;
            case 2: f = Number(); break;
            case 3: f = Constant(); break;
            case 4:
            case 5: f = "(" + Expression(budget - 1) + ")"; break;
            case 6:
            case 7: {
                f = Function_Name() + (Chance(3) ? " " : "") + "(" + Expression(budget - 1);
                if (Chance(2)) f += Stop_Char() + Expression(0);
                f += ")";
                break;
            }
            default: f = Variable(); break;
        }
        return Blank() + sign + f + Blank();
    }

    std::string Term(int budget) {
        std::string t = Factor(budget - 1);
        for (int n = Below(3); n > 0; --n) {
            static const char ops[] = {'*', '/', '^', '*', '/'};
            t += ops[Below(5)];
            t += Factor(budget - 1);
        }
        return t;
    }

    std::string Expression(int budget) {
        std::string e = Term(budget);
        for (int n = Below(3); n > 0 && budget > 0; --n) {
            e += Chance(50) ? '+' : '-';
            e += Term(budget - 1);
        }
        return e;
    }

    // A few random edits: a character dropped, doubled, swapped or put in.
    void Edit(std::string& text) {
        static const char inserts[] = "()+-*/^,<=>.$Ee xyXY019#@;\x80\xff";
        for (int n = 1 + Below(3); n > 0 && !text.empty(); --n) {
            const std::size_t at = static_cast<std::size_t>(Below(static_cast<int>(text.size())));
            switch (Below(4)) {
                case 0: text.erase(at, 1); break;
                case 1: text.insert(at, 1, text[at]); break;
                case 2: text[at] = inserts[Below(sizeof inserts - 1)]; break;
                default: text.insert(at, 1, inserts[Below(sizeof inserts - 1)]); break;
            }
        }
    }

    std::mt19937_64 random_;
};

}  // namespace random_formulas
