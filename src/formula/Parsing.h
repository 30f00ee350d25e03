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
    // What waits for the operand being read (formula/Parsing.cpp): the reading
    // keeps it on a stack of its own, not on the call stack.
    struct Pending;
    class Pending_Room;
    class Pending_Stack;

    // Reads a prepared text (see formula/Prepared_Text.h) from its start.
    Extended Read(const Prepared_Text& text);

    Extended Read_Expression();
    bool Read_Factor(Pending_Stack& pending, Extended& v);
    bool Read_Operator(Pending_Stack& pending, Extended& v);
    void Close_Level(Pending_Stack& pending, Extended& v);
    bool Open_Parenthesis(Pending_Stack& pending);
    bool Read_Named(Pending_Stack& pending, Extended& v);
    bool Read_Signed_Operand(Pending_Stack& pending, Extended& v);
    bool Read_Number(Extended& v);
    Extended Read_Hexadecimal();
    long double Read_Other_Decimal(const char*& end);
    int Read_Constant();
    bool Read_Function(Function_Id& id);
    void Enter_Level();

    // The reading state: the current character of the prepared text (which
    // ends in NUL), the nesting depth reached, the divisors being read, and
    // the decimal separator.
    const char* Current_ = nullptr;
    int Depth_ = 0;
    int Guards_ = 0;
    char Separator_ = '.';

    friend struct Parser_Access;
};
