#pragma once

// The exact solution Y(x) that the user may give: a formula in x only, in the
// language of f. It is kept for the session beside Problem_Settings; an empty
// text means that it is not known. It changes no number of any run, table or
// comparison: only the plots read it.

#include <string>

#include "platform/Extended.h"
#include "platform/Translatable.h"

// The text of Y(x) as last accepted; "" when not known.
extern std::string Exact_Solution;

inline bool Exact_Solution_Known() { return !Exact_Solution.empty(); }

inline constexpr const char* Message_Exact_Depends_On_Y =
    TRANSLATABLE("core", "Ошибка. Точное решение может зависеть только от x.");
inline constexpr const char* Message_Exact_Misses_Start =
    TRANSLATABLE("core", "Y(x0) ≠ y0: точное решение не проходит через начальную точку");

// True when substituting y would change the text: some lower-case y stands
// alone, as Replace_Var finds it. A y inside a word or a number (the name
// "day", "y1", "2y") is not the variable; an upper-case Y is never
// substituted (and does not evaluate).
bool Depends_On_Y(const std::string& text);

// Y(x): x substituted exactly as for f, evaluated in extended precision by
// the program's own evaluator. Throws the evaluator's errors.
Extended Exact_Value(const std::string& text, double x);

// Why text cannot be taken as Y(x) of a problem that starts at x0: the y
// message, or the message of the error with which Y fails at x0; "" when it
// can be taken. The empty text (not known) is always taken.
std::string Exact_Solution_Refusal(const std::string& text, double x0);

// Stores text as Exact_Solution when it can be taken; otherwise leaves the
// stored text as it was and returns false with the refusal in message.
bool Set_Exact_Solution(const std::string& text, double x0, std::string& message);

// True when Y(x0) differs from y0 by more than 1e-9 * max(1, |y0|), or when Y
// cannot be evaluated at x0 at all: then the curve does not pass through the
// starting point. A known typing error; nothing is refused for it.
bool Exact_Misses_Start(const std::string& text, double x0, double y0);
