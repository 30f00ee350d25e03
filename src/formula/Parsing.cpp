#include "formula/Parsing.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "formula/Functions.h"
#include "formula/Prepared_Text.h"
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

// Every integer of up to 19 digits is exact in a uint64 and in the 64-bit
// significand, and so is every power of ten up to 10^19.
constexpr int Max_Exact_Digits = 19;
constexpr long double Exact_Power_Of_Ten[Max_Exact_Digits + 1] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
};

// The constant E, Exp(1) as the evaluator's own function gives it.
Extended E_Value() {
    static const Extended e = Exp(Extended(1));
    return e;
}

// Room for the collected text of a number of ordinary length.
constexpr std::size_t Short_Number = 64;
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
    if (const int constant = Read_Constant()) return constant == 1 ? E_Value() : Pi_Value;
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

// decimal = ('+' | '-' | '.' | DS | digit) { '.' | DS | digit | 'E' [sign] }, then
// converted as [sign] digits ['.' digits] ['E' [sign] digits]; ".5" reads as
// "0.5", "-.5" as "-0.5", "1.E5" as "1.0E5" and "5." as "5.0".
//
// Most numbers are digits with at most an inner point (the substituted number
// texts always are): they are read in this one pass, the digits gathered into
// an integer on the way. With at most 19 digits the integer and the power of
// ten are exact, so the one quotient is the correctly rounded value, the same
// one that the general reading gives.
[[gnu::always_inline]] inline Extended TRxMathParser::Read_Decimal() {
    const char c = *Current_;
    const char* p = Current_ + (c == '+' || c == '-');
    const char* const digits = p;
    std::uint64_t w = 0;
    for (unsigned d; (d = static_cast<unsigned char>(*p - '0')) < 10; ++p) w = w * 10 + d;
    int fraction = 0;
    if (p != digits && (*p == '.' || *p == Separator_) && static_cast<unsigned char>(p[1] - '0') < 10) {
        const char* const first = ++p;
        for (unsigned d; (d = static_cast<unsigned char>(*p - '0')) < 10; ++p) w = w * 10 + d;
        fraction = static_cast<int>(p - first);
    }
    const char after = *p;
    if (__builtin_expect(
            p == digits || p - digits - (fraction != 0) > Max_Exact_Digits || !Is_Operand_End(after), 0)) {
        // A sign with neither a digit nor a point after it is the sign of a
        // parenthesis, a constant or a function (or a syntax error).
        if (p == digits && p != Current_ && after != '.' && after != Separator_)
            return Read_Signed_Operand();
        // A point or an exponent follows ('.', the separator and 'E' are no
        // operand ends), or the digits are too many: the general reading.
        if (p == digits || p - digits - (fraction != 0) > Max_Exact_Digits || after == '.' ||
            after == Separator_ || after == 'E' || after == 'e')
            return Read_General_Decimal();
        Fail(Message_Syntax_Error);
    }
    Current_ = p;
    long double v = static_cast<long double>(w);
    if (fraction != 0) v /= Exact_Power_Of_Ten[fraction];
    return c == '-' ? -v : v;
}

// Any other decimal number: its text is collected with '.' as the point and
// read by the general reading.
[[gnu::noinline]] Extended TRxMathParser::Read_General_Decimal() {
    char text[Short_Number];
    const char* next = nullptr;
    const char* end = Collect_Decimal(text, text + Short_Number, next);
    std::string long_text;
    std::string_view collected;
    if (end != nullptr) {
        collected = {text, static_cast<std::size_t>(end - text)};
    } else {
        // Longer than any number a person types: collect again without a limit.
        long_text.resize(2 * std::strlen(Current_) + 4);
        end = Collect_Decimal(long_text.data(), long_text.data() + long_text.size(), next);
        collected = {long_text.data(), static_cast<std::size_t>(end - long_text.data())};
    }
    Extended value;
    if (!Decimal_To_Extended(collected, value) || !Is_Operand_End(*next)) Fail(Message_Syntax_Error);
    Current_ = next;
    return value;
}

// Writes the collected text of the decimal number at Current_ into out, with
// '.' as the point, and sets next to the first character not collected.
// Returns the end of the text, or nullptr when it would not fit before limit.
[[gnu::always_inline]] inline char* TRxMathParser::Collect_Decimal(char* out, char* limit,
                                                                   const char*& next) const {
    const char sep = Separator_;
    const auto is_point = [sep](char c) { return c == '.' || c == sep; };
    const char* p = Current_;
    char* q = out;
    // Every step below writes at most three characters before the next check.
    limit -= 3;
    if (is_point(*p)) {
        *q++ = '0';
        *q++ = '.';
    } else {
        *q++ = *p;
    }
    ++p;
    if ((out[0] == '+' || out[0] == '-') && is_point(*p)) *q++ = '0';
    bool has_exponent = false;
    for (;;) {
        if (q >= limit) return nullptr;
        const char c = *p;
        if (Is_Digit(c)) {
            *q++ = c;
        } else if (is_point(c)) {
            *q++ = '.';
        } else if (c == 'E' || c == 'e') {
            if (q[-1] == '.') *q++ = '0';
            *q++ = 'E';
            has_exponent = true;
            if (p[1] == '+' || p[1] == '-') *q++ = *++p;
        } else {
            break;
        }
        ++p;
    }
    if (q[-1] == '.' && !has_exponent) *q++ = '0';
    next = p;
    return q;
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
}  // namespace

// function = name '(' with a name of Function_Table, letter case ignored; the
// position moves to the '('
bool TRxMathParser::Read_Function(Function_Id& id) {
    const char first = Upper(*Current_);
    if (!(first >= 'A' && first <= 'Z')) return false;
    for (const signed char* i = Names_By_First.lists[first - 'A']; *i >= 0; ++i) {
        const char* p = Current_ + 1;
        const char* n = Function_Table[*i].Name + 1;
        while (*n != '\0' && Upper(*p) == *n) ++p, ++n;
        if (*n == '\0' && *p == '(') {
            id = Function_Table[*i].Id;
            Current_ = p;
            return true;
        }
    }
    return false;
}
