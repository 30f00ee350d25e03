#pragma once

// Random problems for the soak: a formula from a small grammar of the formula
// language and the field texts a student might type, drawn from one seed so
// that a problem can be made again from its seed alone.

#include <cstdint>
#include <string>

#include "problem/Check_Input.h"

namespace soak {

// splitmix64: small, fast, and the same sequence on every platform.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    double Uniform(double low, double high);  // [low, high)
    int Below(int n);                         // 0 .. n - 1
    bool Chance(double p);
    // 10^e with e uniform in [low, high]: a value spread evenly over decades.
    double Decades(double low, double high);

private:
    std::uint64_t state_;
};

// What the parameter dialog of one method stores: the order, the step mode and,
// in automatic mode, the step text the user typed.
struct Dialog_Choice {
    int Order = 2;
    bool Const_Step = true;
    std::string Typed_Step;
};

struct Problem {
    std::uint64_t Seed = 0;
    char Separator = '.';
    Main_Fields Fields;
    Dialog_Choice RK, Adams, Adams_PK, Eiler;  // Eiler: constant step only
};

// A formula of the grammar: numbers, x, y, E, PI, the functions, + - * / ^ and
// parentheses, with blanks here and there; once in a while a character is
// dropped or doubled so that the evaluator's errors come up too.
std::string Random_Formula(Rng& rng, char separator);

// span_max_for_eps: the interval is kept at most this many times sqrt(eps)
// (most of the time) so that a constant-step run stays short.
Problem Draw_Problem(std::uint64_t seed, double span_max_for_eps);

// One edit a user makes between two commands: a number field set to a nearby
// value, the exact value typed or cleared, or the formula retyped (maybe to
// the same text). formula_edited tells whether the formula field was touched.
Main_Fields Edit_Fields(Rng& rng, const Main_Fields& fields, char separator, bool& formula_edited);

// The problem in one line, for a report.
std::string Describe(const Problem& problem);

}  // namespace soak
