#include "formula/Parsing.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "formula/Functions.h"
#include "formula/Prepared_Text.h"
#include "platform/Decimal_Reader.h"
#include "platform/Numbers.h"

namespace {

[[noreturn]] void Fail(const char* message) { throw ERxParserError(message); }

// A number or a constant must be followed by one of these: a blank (code 0
// to 32), ')', '*', '+', '-', '/' or '^'. A table, since every number asks.
struct Operand_Ends {
    bool ends[256];
    constexpr Operand_Ends() : ends() {
        for (int c = 0; c <= 32; ++c) ends[c] = true;
        for (const char c : {')', '*', '+', '-', '/', '^'}) ends[static_cast<unsigned char>(c)] = true;
    }
};
constexpr Operand_Ends Operand_End_Table;

bool Is_Operand_End(char c) { return Operand_End_Table.ends[static_cast<unsigned char>(c)]; }

// An expression may stop only at one of these; the caller decides what next.
bool Is_Expression_Stop(char c) {
    return c == '\0' || c == ')' || c == ',' || c == '<' || c == '=' || c == '>';
}

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// The characters a decimal number is made of, besides a sign after its 'E'.
bool Continues_Number(char c, char separator) {
    return Is_Digit(c) || c == '.' || c == separator || c == 'E' || c == 'e';
}

int Hex_Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The function's value as one guarded step: its own evaluator errors pass, an
// arithmetic fault becomes "Invalid floating operation".
Extended Guarded_Function_Value(Function_Id id, Extended a) {
    try {
        return Function_Value(id, a);
    } catch (const ERxParserError&) {
        throw;
    } catch (const Error&) {
        Fail(Message_Invalid_Floating_Operation);
    }
}

// The constant E, Exp(1) as the evaluator's own function gives it.
Extended E_Value() {
    static const Extended e = Exp(Extended(1));
    return e;
}

// The value of constant 1 (E) or 2 (PI), as Read_Constant tells them.
Extended Constant_Value(int constant) { return constant == 1 ? E_Value() : Pi_Value; }
}  // namespace

Extended TRxMathParser::Evaluate(const std::string& text) { return Read(Prepared_Text(text)); }

Extended TRxMathParser::Read(const Prepared_Text& text) {
    if (text.Balance() != 0) Fail(Message_Invalid_Condition);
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
    const Extended v = Read_Term();
    if (*Current_ == '+' || *Current_ == '-') return Read_Sums(v);
    if (!Is_Expression_Stop(*Current_)) Fail(Message_Syntax_Error);
    return v;
}

// sums = { ('+' | '-') term } after the first term
[[gnu::always_inline]] inline Extended TRxMathParser::Read_Sums(Extended v) {
    while (*Current_ == '+' || *Current_ == '-') {
        if (*Current_++ == '+')
            v = v + Read_Term();
        else
            v = v - Read_Term();
    }
    if (!Is_Expression_Stop(*Current_)) Fail(Message_Syntax_Error);
    return v;
}

// term = power { ('*' | '/') power }
Extended TRxMathParser::Read_Term() {
    const Extended v = Read_Power();
    if (*Current_ == '*' || *Current_ == '/') return Read_Products(v);
    return v;
}

// products = { ('*' | '/') power } after the first power
[[gnu::always_inline]] inline Extended TRxMathParser::Read_Products(Extended v) {
    while (*Current_ == '*' || *Current_ == '/') {
        if (*Current_++ == '*')
            v = v * Read_Power();
        else
            v = Read_Divisor(v);
    }
    return v;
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
        Fail(Message_Divide_By_Zero);
    }
}

// power = factor { '^' factor }, applied from left to right: 2^3^2 = 64
[[gnu::always_inline]] inline Extended TRxMathParser::Read_Power() {
    const Extended v = Read_Factor();
    if (*Current_ == '^') return Read_Powers(v);
    return v;
}

// powers = { '^' factor } after the first factor
Extended TRxMathParser::Read_Powers(Extended v) {
    while (*Current_ == '^') {
        ++Current_;
        v = Power(v, Read_Factor());
    }
    return v;
}

// factor = '(' expression ')' | number | constant | function '(' expression ')'
//        | sign ( '(' expression ')' | constant | function '(' expression ')' )
//
// A sign before a parenthesis, a constant or a function name belongs to that
// operand as a number's sign belongs to its number: (-(2)^2) is 4 as (-2^2)
// is. Both start where a number may start, so Read_Decimal tells them apart.
[[gnu::always_inline]] inline Extended TRxMathParser::Read_Factor() {
    if (*Current_ == '(') return Read_Parenthesised();
    const char c = *Current_;
    if (Is_Digit(c) || c == '+' || c == '-' || c == '.' || c == Separator_) return Read_Decimal();
    if (c == '$') return Read_Hexadecimal();
    return Read_Named();
}

// '(' expression ')'
[[gnu::always_inline]] inline Extended TRxMathParser::Read_Parenthesised() {
    ++Current_;
    Enter_Level();
    const Extended v = Read_Expression();
    if (*Current_ != ')') Fail(Message_Invalid_Condition);
    ++Current_;
    --Depth_;
    return v;
}

// constant | function '(' expression ')'
[[gnu::always_inline]] inline Extended TRxMathParser::Read_Named() {
    if (const int constant = Read_Constant()) return Constant_Value(constant);
    Function_Id id{};
    if (!Read_Function(id)) Fail(Message_Syntax_Error);
    return Read_Function_Value(id);
}

// sign ( '(' expression ')' | constant | function '(' expression ')' ), the
// sign on the current character. The value is 0 - v or 0 + v, so that it is
// never a negative zero. Another sign, a number or anything else after the
// sign is a syntax error: (--1) stays one.
[[gnu::noinline]] Extended TRxMathParser::Read_Signed_Operand() {
    const char sign = *Current_++;
    const Extended v = *Current_ == '(' ? Read_Parenthesised() : Read_Named();
    return sign == '-' ? Extended(0) - v : Extended(0) + v;
}

// function value = '(' expression ')' after the name; only computing the value
// is guarded, errors while reading the argument are left as they are.
Extended TRxMathParser::Read_Function_Value(Function_Id id) {
    ++Current_;  // the '(' after the name
    Enter_Level();
    const Extended v = Guarded_Function_Value(id, Read_Expression());
    if (*Current_ != ')') Fail(Message_Invalid_Condition);
    ++Current_;
    --Depth_;
    return v;
}

// Numbers are read where they start; what starts like a number and is none is
// no constant or function either, so it is a syntax error there and then. The
// value comes back in the FPU register, never through memory.

// hexadecimal = '$' hexdigit{1..8}, a 32-bit two's complement integer
Extended TRxMathParser::Read_Hexadecimal() {
    const char* p = Current_ + 1;
    std::uint32_t bits = 0;
    int digits = 0;
    for (int d; (d = Hex_Digit(*p)) >= 0; ++p, ++digits)
        bits = (bits << 4) | static_cast<std::uint32_t>(d);
    if (digits < 1 || digits > 8 || !Is_Operand_End(*p)) Fail(Message_Syntax_Error);
    Current_ = p;
    return static_cast<long double>(static_cast<std::int32_t>(bits));
}

// decimal = ('+' | '-' | '.' | DS | digit) { '.' | DS | digit | 'E' [sign] }, read
// as [sign] digits ['.' digits] ['E' [sign] digits] with '.' and DS both as the
// point; ".5" reads as "0.5", "-.5" as "-0.5", "1.E5" as "1.0E5", "5." as
// "5.0" and "." as "0.0". The platform's decimal reader reads it in place.
//
// Most numbers are digits with at most an inner point (the substituted number
// texts always are): they take the reader's plain pass and one division, and
// the value comes back in the FPU register, never through memory.
[[gnu::always_inline]] inline Extended TRxMathParser::Read_Decimal() {
    const char* p = Current_;
    long double v;
    const Decimal_Points points{'.', Separator_};
    if (__builtin_expect(Read_Plain_Decimal(p, points, Is_Operand_End, v), 1)) {
        Current_ = p;
        return v;
    }
    return Read_Other_Decimal();
}

// What Read_Decimal does not take at once: the number at Current_ read again
// the general way.
[[gnu::noinline]] Extended TRxMathParser::Read_Other_Decimal() {
    Decimal_Parts parts;
    const char* const p =
        Scan_Decimal(Current_, Terminated_Text{}, Decimal_Points{'.', Separator_}, parts);
    // A sign with neither a digit nor a point after it is the sign of a
    // parenthesis, a constant or a function (or a syntax error).
    if (!parts.has_digits && !parts.has_point) return Read_Signed_Operand();
    // An exponent without digits, or a point, a digit or an exponent that
    // goes on where the number ended: no number.
    if (p == nullptr || Continues_Number(*p, Separator_)) Fail(Message_Syntax_Error);
    // A number, then something that may not follow it: its value is taken
    // first, so that one beyond the range fails as the overflow it is.
    const long double v = Checked_Decimal_Value(parts);
    if (!Is_Operand_End(*p)) Fail(Message_Syntax_Error);
    Current_ = p;
    return v;
}

// constant = 'E' | 'PI', followed by an operand end: 1 for E, 2 for PI, 0 for
// neither
int TRxMathParser::Read_Constant() {
    if (Current_[0] == 'E' && Is_Operand_End(Current_[1])) {
        Current_ += 1;
        return 1;
    }
    if (Current_[0] == 'P' && Current_[1] == 'I' && Is_Operand_End(Current_[2])) {
        Current_ += 2;
        return 2;
    }
    return 0;
}

namespace {
// The rows of Function_Table by the first letter of their names, each list in
// table order and ended by -1: a name is looked for only among those that can
// match.
struct Names_By_Letter {
    signed char lists[26][Function_Count + 1];
    constexpr Names_By_Letter() : lists() {
        for (int letter = 0; letter < 26; ++letter) {
            int n = 0;
            for (int i = 0; i < Function_Count; ++i)
                if (Function_Table[i].Name[0] - 'A' == letter)
                    lists[letter][n++] = static_cast<signed char>(i);
            lists[letter][n] = -1;
        }
    }
};
constexpr Names_By_Letter Names_By_First;

// The names by row, for the look-up to step through (the rows stand in the
// order of Function_Id, so a row's index is its id).
constexpr auto Names = [] {
    std::array<const char*, Function_Count> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = Function_Table[i].Name;
    return names;
}();
}  // namespace

// function = name '(' with a name of Function_Table, letter case ignored; the
// position moves to the '('
bool TRxMathParser::Read_Function(Function_Id& id) {
    const char first = Upper(*Current_);
    if (!(first >= 'A' && first <= 'Z')) return false;
    for (const signed char* i = Names_By_First.lists[first - 'A']; *i >= 0; ++i) {
        const char* p = Current_ + 1;
        const char* n = Names[static_cast<std::size_t>(*i)] + 1;
        while (*n != '\0' && Upper(*p) == *n) ++p, ++n;
        if (*n == '\0' && *p == '(') {
            id = static_cast<Function_Id>(*i);
            Current_ = p;
            return true;
        }
    }
    return false;
}

// The evaluator's own routines, one element at a time, for the compiled form.

Extended Parser_Access::Read_Decimal(const char*& p) {
    TRxMathParser parser;
    parser.Current_ = p;
    parser.Separator_ = Decimal_Separator();
    const Extended v = parser.Read_Decimal();
    p = parser.Current_;
    return v;
}

Extended Parser_Access::Read_Hexadecimal(const char*& p) {
    TRxMathParser parser;
    parser.Current_ = p;
    parser.Separator_ = Decimal_Separator();
    const Extended v = parser.Read_Hexadecimal();
    p = parser.Current_;
    return v;
}

bool Parser_Access::Read_Constant(const char*& p, Extended& value) {
    TRxMathParser parser;
    parser.Current_ = p;
    const int constant = parser.Read_Constant();
    if (constant == 0) return false;
    value = Constant_Value(constant);
    p = parser.Current_;
    return true;
}

bool Parser_Access::Read_Function(const char*& p, Function_Id& id) {
    TRxMathParser parser;
    parser.Current_ = p;
    if (!parser.Read_Function(id)) return false;
    p = parser.Current_;
    return true;
}

bool Parser_Access::Is_Operand_End(char c) { return ::Is_Operand_End(c); }
bool Parser_Access::Is_Expression_Stop(char c) { return ::Is_Expression_Stop(c); }
