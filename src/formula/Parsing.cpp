#include "formula/Parsing.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "formula/Functions.h"
#include "formula/Prepared_Text.h"
#include "platform/Numbers.h"

const char* const Function_Names[Function_Count] = {
    "ARCTAN", "COS", "SIN",   "TAN",   "ABS",    "EXP",    "LN",   "LOG", "SQRT",
    "SQR",    "INT", "FRAC",  "TRUNC", "ROUND",  "ARCSIN", "ARCCOS", "SIGN", "NOT",
};

namespace {
const char* const Floating_Message = "Invalid floating operation";
const char* const Divide_Message = "Divide by zero";
const char* const Cramp_Message = "Invalid condition (no cramp)";
const char* const Syntax_Message = "Syntax error";

[[noreturn]] void Fail(const char* message) { throw ERxParserError(message); }

// A number or a constant must be followed by one of these.
bool Is_Operand_End(char c) {
    return static_cast<unsigned char>(c) <= 32 || c == ')' || c == '*' || c == '+' || c == '-' ||
           c == '/' || c == '^';
}

// An expression may stop only at one of these; the caller decides what next.
bool Is_Expression_Stop(char c) {
    return c == '\0' || c == ')' || c == ',' || c == '<' || c == '=' || c == '>';
}

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

int Hex_Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The text of a decimal number as it is collected, with '.' as the point. A
// number of ordinary length stays in the inline buffer; only an absurdly long
// literal spills to the heap.
class Number_Text_Buffer {
public:
    void Append(char c) {
        if (length_ < Inline_Capacity) {
            inline_[length_] = c;
        } else {
            if (length_ == Inline_Capacity) long_.assign(inline_, Inline_Capacity);
            long_.push_back(c);
        }
        ++length_;
    }
    char Last() const { return length_ == 0 ? '\0' : View().back(); }
    std::string_view View() const {
        if (length_ <= Inline_Capacity) return {inline_, length_};
        return long_;
    }

private:
    static constexpr std::size_t Inline_Capacity = 64;
    char inline_[Inline_Capacity];
    std::size_t length_ = 0;
    std::string long_;
};
}  // namespace

Extended TRxMathParser::Evaluate(const std::string& text) { return Read(Prepared_Text(text)); }

Extended TRxMathParser::Read(const Prepared_Text& text) {
    if (text.Balance() != 0) Fail(Cramp_Message);
    Current_ = text.Start();
    Depth_ = 0;
    Separator_ = Decimal_Separator();
    // What follows the place where the expression stops is not read: (2)<3 is 2.
    return Read_Expression();
}

// A '(' or a function argument opens one more level of recursion.
void TRxMathParser::Enter_Level() {
    if (++Depth_ > Max_Nesting) throw EFormula_Too_Deep();
}

// expression = term { ('+' | '-') term }, stopping at NUL ) , < = >
Extended TRxMathParser::Read_Expression() {
    Extended v = Read_Term();
    for (;;) {
        if (*Current_ == '+') {
            ++Current_;
            v = v + Read_Term();
        } else if (*Current_ == '-') {
            ++Current_;
            v = v - Read_Term();
        } else {
            break;
        }
    }
    if (!Is_Expression_Stop(*Current_)) Fail(Syntax_Message);
    return v;
}

// term = power { ('*' | '/') power }
Extended TRxMathParser::Read_Term() {
    Extended v = Read_Power();
    for (;;) {
        if (*Current_ == '*') {
            ++Current_;
            v = v * Read_Power();
        } else if (*Current_ == '/') {
            ++Current_;
            v = Read_Divisor(v);
        } else {
            return v;
        }
    }
}

// divisor = power; reading it and dividing by it is one guarded step: any
// error inside becomes "Divide by zero" (1/0, 1/sqrt(-1), 1/(2+*3)). Only the
// nesting limit passes as it is, since it is no fault of the divisor.
Extended TRxMathParser::Read_Divisor(Extended dividend) {
    try {
        const Extended divisor = Read_Power();
        return dividend / divisor;
    } catch (const EFormula_Too_Deep&) {
        throw;
    } catch (const Error&) {
        Fail(Divide_Message);
    }
}

// power = factor { '^' factor }, applied from left to right: 2^3^2 = 64
Extended TRxMathParser::Read_Power() {
    Extended v = Read_Factor();
    while (*Current_ == '^') {
        ++Current_;
        v = Power(v, Read_Factor());
    }
    return v;
}

// factor = '(' expression ')' | number | constant | function '(' expression ')'
Extended TRxMathParser::Read_Factor() {
    Extended v;
    if (*Current_ == '(') {
        ++Current_;
        Enter_Level();
        v = Read_Expression();
        if (*Current_ != ')') Fail(Cramp_Message);
        ++Current_;
        --Depth_;
        return v;
    }
    if (Read_Number(v)) return v;
    if (Read_Constant(v)) return v;
    int index = 0;
    if (!Read_Function(index)) Fail(Syntax_Message);
    return Read_Function_Value(index);
}

// function value = '(' expression ')' after the name; only computing the value
// is guarded: an evaluator error of the function passes, an arithmetic fault
// becomes "Invalid floating operation". Errors while reading the argument are
// left as they are.
Extended TRxMathParser::Read_Function_Value(int index) {
    ++Current_;  // the '(' after the name
    Enter_Level();
    const Extended a = Read_Expression();
    Extended v;
    try {
        v = Function_Value(static_cast<Function_Id>(index), a);
    } catch (const ERxParserError&) {
        throw;
    } catch (const Error&) {
        Fail(Floating_Message);
    }
    if (*Current_ != ')') Fail(Cramp_Message);
    ++Current_;
    --Depth_;
    return v;
}

// number = hexadecimal | decimal; on failure the position is left unchanged
bool TRxMathParser::Read_Number(Extended& value) {
    if (*Current_ == '$') return Read_Hexadecimal(value);
    return Read_Decimal(value);
}

// hexadecimal = '$' hexdigit{1..8}, a 32-bit two's complement integer
bool TRxMathParser::Read_Hexadecimal(Extended& value) {
    const char* p = Current_ + 1;
    std::uint32_t bits = 0;
    int digits = 0;
    for (int d; (d = Hex_Digit(*p)) >= 0; ++p, ++digits) bits = (bits << 4) | static_cast<std::uint32_t>(d);
    if (digits < 1 || digits > 8 || !Is_Operand_End(*p)) return false;
    value = static_cast<long double>(static_cast<std::int32_t>(bits));
    Current_ = p;
    return true;
}

// decimal = ('+' | '-' | '.' | DS | digit) { '.' | DS | digit | 'E' [sign] }, then
// converted as [sign] digits ['.' digits] ['E' [sign] digits]; ".5" reads as
// "0.5", "-.5" as "-0.5", "1.E5" as "1.0E5" and "5." as "5.0".
[[gnu::noinline]] bool TRxMathParser::Read_Decimal(Extended& value) {
    const char sep = Separator_;
    const char* p = Current_;
    const auto is_point = [sep](char c) { return c == '.' || c == sep; };
    if (!(*p == '+' || *p == '-' || is_point(*p) || Is_Digit(*p))) return false;

    Number_Text_Buffer text;
    bool has_exponent = false;
    if (is_point(*p)) {
        text.Append('0');
        text.Append('.');
    } else {
        text.Append(*p);
    }
    ++p;
    if ((text.Last() == '+' || text.Last() == '-') && is_point(*p)) text.Append('0');
    for (;;) {
        const char c = *p;
        if (Is_Digit(c)) {
            text.Append(c);
        } else if (is_point(c)) {
            text.Append('.');
        } else if (Upper(c) == 'E') {
            if (text.Last() == '.') text.Append('0');
            text.Append('E');
            has_exponent = true;
            if (p[1] == '+' || p[1] == '-') text.Append(*++p);
        } else {
            break;
        }
        ++p;
    }
    if (text.Last() == '.' && !has_exponent) text.Append('0');

    Extended v;
    if (!Decimal_To_Extended(text.View(), v) || !Is_Operand_End(*p)) return false;
    value = v;
    Current_ = p;
    return true;
}

// constant = 'E' | 'PI', followed by an operand end
bool TRxMathParser::Read_Constant(Extended& value) {
    static const Extended e = Exp(Extended(1));
    if (Current_[0] == 'E' && Is_Operand_End(Current_[1])) {
        value = e;
        Current_ += 1;
        return true;
    }
    if (Current_[0] == 'P' && Current_[1] == 'I' && Is_Operand_End(Current_[2])) {
        value = Pi_Value;
        Current_ += 2;
        return true;
    }
    return false;
}

// function = name '(' with a name of Function_Names, letter case ignored; the
// position moves to the '('
bool TRxMathParser::Read_Function(int& index) {
    const char first = Upper(*Current_);
    if (!((first >= 'A' && first <= 'Z') || first == '_')) return false;
    for (int i = 0; i < Function_Count; ++i) {
        const char* name = Function_Names[i];
        if (name[0] != first) continue;
        const char* p = Current_ + 1;
        const char* n = name + 1;
        while (*n != '\0' && Upper(*p) == *n) ++p, ++n;
        if (*n == '\0' && *p == '(') {
            index = i;
            Current_ = p;
            return true;
        }
    }
    return false;
}
