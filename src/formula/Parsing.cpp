#include "formula/Parsing.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "formula/Functions.h"
#include "formula/Prepared_Text.h"
#include "formula/Reading_Stack.h"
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

// Plain data, so that the stack's room in place is left as it is, not filled
// with zeros, on every reading.
struct TRxMathParser::Pending {
    long double left;  // Sum to Power: the left operand
    Waiting what;
    Function_Id id;  // Function: which one
};

// The room of the reading's stack: in place for a few levels, then in the heap.
class TRxMathParser::Pending_Room {
public:
    Pending* Bottom() { return bottom_; }
    Pending* End() { return end_; }

    // The room doubled, the stack up to top moved into it; top there.
    [[gnu::noinline]] Pending* Grow(Pending* top) {
        const auto used = static_cast<std::size_t>(top - bottom_) + 1;
        std::vector<Pending> bigger(2 * static_cast<std::size_t>(end_ - bottom_));
        std::memcpy(bigger.data(), bottom_, used * sizeof(Pending));
        heap_.swap(bigger);
        bottom_ = heap_.data();
        end_ = bottom_ + heap_.size();
        return bottom_ + used - 1;
    }

private:
    static constexpr std::size_t In_Place = 32;
    Pending in_place_[In_Place];
    std::vector<Pending> heap_;
    Pending* bottom_ = in_place_;
    Pending* end_ = in_place_ + In_Place;
};

// The reading's stack itself, its top a pointer of its own, so that while the
// reading runs it stays in a register.
class TRxMathParser::Pending_Stack {
public:
    // At the bottom: the end of the text.
    explicit Pending_Stack(Pending_Room& room) : room_(room), top_(room.Bottom()) {
        top_->what = Waiting::End;
    }

    Pending& Top() { return *top_; }
    // What waits now that the top is taken.
    Waiting Pop() { return (--top_)->what; }
    // The room always has one more place above the top: the new entry goes
    // there, and the room grows after it, so that no value waits in the FPU
    // across the call.
    void Push(long double left, Waiting what, Function_Id id = {}) {
        ++top_;
        top_->left = left;
        top_->what = what;
        top_->id = id;
        if (__builtin_expect(top_ + 1 == room_.End(), 0)) top_ = room_.Grow(top_);
    }

private:
    Pending_Room& room_;
    Pending* top_;
};

Extended TRxMathParser::Evaluate(const std::string& text) { return Read(Prepared_Text(text)); }

Extended TRxMathParser::Read(const Prepared_Text& text) {
    if (text.Balance() != 0) Fail(Message_Invalid_Condition);
    Current_ = text.Start();
    Depth_ = 0;
    Guards_ = 0;
    Separator_ = Decimal_Separator();
    // What follows the place where the expression stops is not read: (2)<3 is 2.
    return Read_Expression();
}

// A '(' or a function argument opens one more level.
[[gnu::always_inline]] inline void TRxMathParser::Enter_Level() {
    if (++Depth_ > Max_Nesting) throw EFormula_Too_Deep();
}

// expression = term { ('+' | '-') term }, stopping at NUL ) , < = >
// term       = power { ('*' | '/') power }
// power      = factor { '^' factor }
// factor     = '(' expression ')' | number | constant | function '(' expression ')'
//            | sign ( '(' expression ')' | constant | function '(' expression ')' )
//
// Read from left to right without recursion, so that the call stack it takes
// is the same at any depth: what the unfinished rules wait for is kept on a
// stack of the reading's own (in place for a few levels, then in the heap),
// and each operand completes it in the order of the rules. The reading goes
// from a factor (Read_Factor, which may first open parentheses and function
// arguments) to what follows it (Read_Operator: what the factor completes and
// the next operator, or the end of an expression, whose parenthesis or
// argument Close_Level then closes), and so on.
//
// A divisor is a guarded step: any error while it is read or divided by
// becomes "Divide by zero" (1/0, 1/sqrt(-1), 1/(2+*3)). Only the nesting limit
// passes as it is, since it is no fault of the divisor. An error ends the
// reading where it arises, so Guards_ then tells whether that is in a divisor.
Extended TRxMathParser::Read_Expression() {
    Pending_Room room;
    Pending_Stack pending(room);
    try {
        for (;;) {
            Extended v;
            while (!Read_Factor(pending, v)) {
            }
            while (!Read_Operator(pending, v)) {
                if (pending.Top().what == Waiting::End) return v;
                Close_Level(pending, v);
            }
        }
    } catch (const EFormula_Too_Deep&) {
        throw;
    } catch (const Error&) {
        if (Guards_ > 0) Fail(Message_Divide_By_Zero);
        throw;
    }
}

// factor: true with its value in v; false when it has opened a parenthesis or
// a function argument, or its sign waits for the operand: the next factor
// starts at the current character.
//
// A sign before a parenthesis, a constant or a function name belongs to that
// operand as a number's sign belongs to its number: (-(2)^2) is 4 as (-2^2)
// is. Both start where a number may start, so Read_Number tells them apart.
[[gnu::always_inline]] inline bool TRxMathParser::Read_Factor(Pending_Stack& pending, Extended& v) {
    const char c = *Current_;
    if (c == '(') return Open_Parenthesis(pending);
    if (Is_Digit(c) || c == '+' || c == '-' || c == '.' || c == Separator_)
        return Read_Number(v) || Read_Signed_Operand(pending, v);
    if (c == '$') {
        v = Read_Hexadecimal();
        return true;
    }
    return Read_Named(pending, v);
}

// What follows the factor v. It completes what waits for it, in the order of
// the rules: the sign before it, a power, a product or quotient, a sum or
// difference. An operator after it waits for its right operand: true. false:
// the expression ends here, v is its value.
[[gnu::always_inline]] inline bool TRxMathParser::Read_Operator(Pending_Stack& pending,
                                                                Extended& v) {
    const char c = *Current_;
    Waiting top = pending.Top().what;
    // sign operand: the value is 0 - v or 0 + v, so that it is never a
    // negative zero
    if (top >= Waiting::Plus_Sign) {
        v = top == Waiting::Minus_Sign ? Extended(0) - v : Extended(0) + v;
        top = pending.Pop();
    }
    // power = factor { '^' factor }, applied from left to right: 2^3^2 = 64
    if (top == Waiting::Power) {
        v = Power(pending.Top().left, v);
        top = pending.Pop();
    }
    if (c == '^') {
        ++Current_;
        pending.Push(v.Value(), Waiting::Power);
        return true;
    }
    // term = power { ('*' | '/') power }; the division ends the divisor's
    // guarded step
    if (top >= Waiting::Product) {
        if (top == Waiting::Product) {
            v = pending.Top().left * v;
        } else {
            v = pending.Top().left / v;
            --Guards_;
        }
        top = pending.Pop();
    }
    if (c == '*' || c == '/') {
        ++Current_;
        if (c == '*') {
            pending.Push(v.Value(), Waiting::Product);
        } else {
            ++Guards_;
            pending.Push(v.Value(), Waiting::Quotient);
        }
        return true;
    }
    // expression = term { ('+' | '-') term }, stopping at NUL ) , < = >
    if (top >= Waiting::Sum) {
        v = top == Waiting::Sum ? pending.Top().left + v : pending.Top().left - v;
        pending.Pop();
    }
    if (c == '+' || c == '-') {
        ++Current_;
        pending.Push(v.Value(), c == '+' ? Waiting::Sum : Waiting::Difference);
        return true;
    }
    if (!Is_Expression_Stop(c)) Fail(Message_Syntax_Error);
    return false;
}

// '(' expression ')' | function '(' expression ')': the expression v read, the
// level closes. A function's value is computed before its ')' is looked at;
// only computing it is guarded, errors while reading the argument are left as
// they are.
//
// A function takes as many arguments as its row of Function_Table says, and
// every row says one: its level holds one expression, v. A function of two
// would be read here: its first argument kept on the stack, the second read
// as the level's next expression, after a separator that is no expression's
// part today and never a decimal point (',' may be one, so not ','; ';'
// would have to join Is_Expression_Stop), the value computed when the second
// closes. Formula_Compiler::Close_Level is the same place.
static_assert(Max_Function_Arity == 1, "the readers read one argument of a function");
[[gnu::always_inline]] inline void TRxMathParser::Close_Level(Pending_Stack& pending, Extended& v) {
    const Pending& top = pending.Top();
    if (top.what == Waiting::Function) v = Guarded_Function_Value(top.id, v);
    if (*Current_ != ')') Fail(Message_Invalid_Condition);
    ++Current_;
    --Depth_;
    pending.Pop();
}

// '(' expression ')': its expression is read next, one level deeper
[[gnu::always_inline]] inline bool TRxMathParser::Open_Parenthesis(Pending_Stack& pending) {
    ++Current_;
    Enter_Level();
    pending.Push(0, Waiting::Parenthesis);
    return false;
}

// constant | function '(' expression ')': a constant's value in v (true), or
// the function's argument is read next, one level deeper (false)
[[gnu::always_inline]] inline bool TRxMathParser::Read_Named(Pending_Stack& pending, Extended& v) {
    if (const int constant = Read_Constant()) {
        v = Constant_Value(constant);
        return true;
    }
    Function_Id id{};
    if (!Read_Function(id)) Fail(Message_Syntax_Error);
    ++Current_;  // the '(' after the name
    Enter_Level();
    pending.Push(0, Waiting::Function, id);
    return false;
}

// sign ( '(' expression ')' | constant | function '(' expression ')' ), the
// sign on the current character; it waits for its operand. Another sign, a
// number or anything else after the sign is a syntax error: (--1) stays one.
[[gnu::always_inline]] inline bool TRxMathParser::Read_Signed_Operand(Pending_Stack& pending,
                                                                      Extended& v) {
    const char sign = *Current_++;
    pending.Push(0, sign == '-' ? Waiting::Minus_Sign : Waiting::Plus_Sign);
    return *Current_ == '(' ? Open_Parenthesis(pending) : Read_Named(pending, v);
}

// Numbers are read where they start; what starts like a number and is none is
// no constant or function either, so it is a syntax error there and then.

// hexadecimal = '$' hexdigit{1..8}, a 32-bit two's complement integer; the
// value comes back in the FPU register, never through memory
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
// false: a sign with neither a digit nor a point after it, which is the sign
// of a parenthesis, a constant or a function (or a syntax error); nothing is
// read then.
//
// Most numbers are digits with at most an inner point (the substituted number
// texts always are): they take the reader's plain pass and one division.
[[gnu::always_inline]] inline bool TRxMathParser::Read_Number(Extended& v) {
    const char* p = Current_;
    long double value;
    const Decimal_Points points{'.', Separator_};
    if (__builtin_expect(Read_Plain_Decimal(p, points, Is_Operand_End, value), 1)) {
        Current_ = p;
        v = value;
        return true;
    }
    const char* end;
    const long double other = Read_Other_Decimal(end);
    if (end == nullptr) return false;
    Current_ = end;
    v = other;
    return true;
}

// What Read_Number does not take at once: the number at Current_ read again
// the general way; its end goes to end, nullptr for a sign that is none of a
// number's. The value comes back in the FPU register, so that the reading's
// own value need not live in memory.
[[gnu::noinline]] long double TRxMathParser::Read_Other_Decimal(const char*& end) {
    Decimal_Parts parts;
    const char* const p =
        Scan_Decimal(Current_, Terminated_Text{}, Decimal_Points{'.', Separator_}, parts);
    if (!parts.has_digits && !parts.has_point) {
        end = nullptr;
        return 0;
    }
    // An exponent without digits, or a point, a digit or an exponent that
    // goes on where the number ended: no number.
    if (p == nullptr || Continues_Number(*p, Separator_)) Fail(Message_Syntax_Error);
    // A number, then something that may not follow it: its value is taken
    // first, so that one beyond the range fails as the overflow it is.
    const long double value = Checked_Decimal_Value(parts);
    if (!Is_Operand_End(*p)) Fail(Message_Syntax_Error);
    end = p;
    return value;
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
    Extended v;
    // A sign before something else is no number: the caller reads that itself.
    if (!parser.Read_Number(v)) Fail(Message_Syntax_Error);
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
