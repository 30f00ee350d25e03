#pragma once

// The expression evaluator: reads a formula text that holds no variables and
// computes its value in extended precision.

#include <cstdint>
#include <string>

#include "platform/Errors.h"
#include "platform/Extended.h"

// The evaluator's own error; its message is one of these four.
class ERxParserError : public Error {
public:
    using Error::Error;
};
inline constexpr const char* Message_Invalid_Floating_Operation = "Invalid floating operation";
inline constexpr const char* Message_Divide_By_Zero = "Divide by zero";
inline constexpr const char* Message_Invalid_Condition = "Invalid condition (no cramp)";
inline constexpr const char* Message_Syntax_Error = "Syntax error";

// A formula nested deeper than Max_Nesting levels of parentheses and function
// calls is refused with this error instead of exhausting the stack.
class EFormula_Too_Deep : public Error {
public:
    EFormula_Too_Deep() : Error("Formula nested too deeply") {}
};

inline constexpr int Max_Nesting = 2000;

class Prepared_Text;
enum class Function_Id : std::uint8_t;

class TRxMathParser {
public:
    // The value of text. Throws ERxParserError, passes on EMathError faults.
    Extended Evaluate(const std::string& text);

private:
    // Reads a prepared text (see formula/Prepared_Text.h) from its start.
    Extended Read(const Prepared_Text& text);

    Extended Read_Expression();
    Extended Read_Sums(Extended v);
    Extended Read_Term();
    Extended Read_Products(Extended v);
    Extended Read_Divisor(Extended dividend);
    Extended Read_Power();
    Extended Read_Powers(Extended v);
    Extended Read_Factor();
    Extended Read_Parenthesised();
    Extended Read_Named();
    Extended Read_Signed_Operand();
    Extended Read_Function_Value(Function_Id id);
    Extended Read_Hexadecimal();
    Extended Read_Decimal();
    Extended Read_Other_Decimal();
    int Read_Constant();
    bool Read_Function(Function_Id& id);
    void Enter_Level();

    // The reading state: the current character of the prepared text (which
    // ends in NUL), the nesting depth reached, and the decimal separator.
    const char* Current_ = nullptr;
    int Depth_ = 0;
    char Separator_ = '.';

    friend struct Parser_Access;
};
