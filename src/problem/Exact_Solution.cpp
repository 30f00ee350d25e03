#include "formula/Func_Value.h"
#include "problem/Exact_Solution.h"

#include "formula/Formula.h"
#include "methods/Mathematics.h"
#include "platform/Errors.h"

std::string Exact_Solution;

bool Depends_On_Y(const std::string& text) {
    // The substitution itself decides which letters are the variable.
    std::string substituted;
    Replace_Var(text, 'y', substituted, Extended(0.0L));
    return substituted != text;
}

Extended Exact_Value(const std::string& text, double x) {
    // A text without the variable y: the y of Func_Value substitutes nothing.
    return Func_Value(text, x, 0.0);
}

std::string Exact_Solution_Refusal(const std::string& text, double x0) {
    if (text.empty()) return {};
    if (Depends_On_Y(text)) return Message_Exact_Depends_On_Y;
    try {
        (void)Exact_Value(text, x0);
    } catch (const Error& e) {
        return e.what();
    }
    return {};
}

bool Set_Exact_Solution(const std::string& text, double x0, std::string& message) {
    message = Exact_Solution_Refusal(text, x0);
    if (!message.empty()) return false;
    Exact_Solution = text;
    return true;
}

bool Exact_Misses_Start(const std::string& text, double x0, double y0) {
    Extended value;
    try {
        value = Exact_Value(text, x0);
    } catch (const Error&) {
        return true;
    }
    const long double start = y0;
    const long double bound = 1e-9L * (__builtin_fabsl(start) > 1 ? __builtin_fabsl(start) : 1.0L);
    // Plain arithmetic: |Y(x0)| may exceed the double range, never the extended one.
    return __builtin_fabsl(value.Value() - start) > bound;
}
