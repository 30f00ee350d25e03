#pragma once

// The expression evaluator: reads a formula text that holds no variables and
// computes its value in extended precision.

#include <string>

#include "platform/Errors.h"
#include "platform/Extended.h"

// The evaluator's own error; its message is one of
// "Invalid floating operation", "Divide by zero",
// "Invalid condition (no cramp)", "Syntax error".
class ERxParserError : public Error {
public:
    using Error::Error;
};

// A formula nested deeper than Max_Nesting levels of parentheses and function
// calls is refused with this error instead of exhausting the stack.
class EFormula_Too_Deep : public Error {
public:
    EFormula_Too_Deep() : Error("Formula nested too deeply") {}
};

inline constexpr int Max_Nesting = 2000;

inline constexpr int Function_Count = 18;
extern const char* const Function_Names[Function_Count];

class TRxMathParser {
public:
    // The value of text. Throws ERxParserError, passes on EMathError faults.
    Extended Evaluate(const std::string& text);

private:
    // The implementation keeps its reading state here (position in the
    // prepared text, nesting depth); see Parsing.cpp.
    const char* Current_ = nullptr;
    int Depth_ = 0;

    friend struct Parser_Access;
};
