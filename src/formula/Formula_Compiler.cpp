// The reader behind Compiled_Formula::Compile. It walks the prepared text as
// TRxMathParser reads it (formula/Parsing.cpp), routine by routine, and where
// the evaluator computes it emits the step that computes the same thing; the
// numbers, constants and function names are read by the evaluator's own
// routines (Parser_Access). Where the evaluator fails, the program gets a step
// that fails in the same way and the reading ends there.
//
// In the prepared text each standalone variable (a letter of the table the
// formula is compiled with) is one marker character, which tells its slot. Since
// a variable's neighbours never join it to a word or a number, the number
// text that replaces it is read as a whole: as a number (a value >= 0, with
// the sign before it if the evaluator reads that sign as the number's) or as
// "(-N)", a parenthesis one level deeper (a value < 0). Both end where the
// marker ends and leave the reading in the same state, save that a number must
// be followed by an operand end and the parenthesis needs room for one more
// level: those two are the variable's Check.

#include <cmath>
#include <cstring>
#include <string_view>

#include "formula/Compiled_Formula.h"
#include "formula/Functions.h"
#include "formula/Parsing.h"
#include "formula/Prepared_Text.h"
#include "formula/Reading_Stack.h"
#include "formula/Substitution.h"
#include "platform/Numbers.h"
#include "platform/Small_Buffer.h"

using compiled_formula::Code;
using compiled_formula::Fault;
using compiled_formula::Step;

namespace {
// The program ends here: the step that fails has been emitted.
struct End_Of_Program {};
// The text is none the program can stand for.
struct Not_Modelled {};

// The marker of slot s is the character s + 1: a blank, which the
// preparation drops from the formula itself, so that only a variable's place
// holds one.
constexpr char Marker_Of(int slot) { return static_cast<char>(slot + 1); }
constexpr int Slot_Of_Marker(char c) { return static_cast<unsigned char>(c) - 1; }
static_assert(Marker_Of(Max_Variables - 1) < ' ', "every marker is a blank");

struct Pending {
    Waiting what;
    Function_Id id;  // Function: which one
};

bool Is_Marker(char c) { return c >= Marker_Of(0) && c <= Marker_Of(Max_Variables - 1); }
bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// The fault that an error of the evaluator's reading routines stands for.
Fault Fault_Of(const Error& e) {
    const std::string_view message = e.what();
    if (dynamic_cast<const ERxParserError*>(&e) != nullptr) {
        if (message == Message_Syntax_Error) return Fault::Syntax_Error;
        if (message == Message_Invalid_Condition) return Fault::No_Cramp;
        if (message == Message_Divide_By_Zero) return Fault::Divide_By_Zero;
        if (message == Message_Invalid_Floating_Operation) return Fault::Invalid_Floating;
    } else if (dynamic_cast<const EFormula_Too_Deep*>(&e) != nullptr) {
        return Fault::Too_Deep;
    } else if (dynamic_cast<const EInvalidOp*>(&e) != nullptr) {
        return Fault::Invalid_Operation;
    } else if (dynamic_cast<const EZeroDivide*>(&e) != nullptr) {
        return Fault::Zero_Divide;
    } else if (dynamic_cast<const EOverflow*>(&e) != nullptr) {
        return Fault::Overflow;
    }
    throw Not_Modelled{};
}
}  // namespace

class Formula_Compiler {
public:
    explicit Formula_Compiler(Compiled_Formula& program) : program_(program) {}

    void Compile(std::string_view formula, const Variable_Table& variables) {
        const char separator = Decimal_Separator();
        // The number texts use the separator; any other than these two could
        // mean something else to the reading.
        if (separator != '.' && separator != ',') throw Not_Modelled{};
        Variable_Text markers[Max_Variables];
        const auto count = static_cast<std::size_t>(variables.Count());
        for (std::size_t i = 0; i < count; ++i) {
            const Variable_Entry& v = variables[static_cast<int>(i)];
            markers[i] = Variable_Text::Marker(v.Name, Marker_Of(v.Slot));
        }
        const Prepared_Text text(formula, {markers, count});
        Check_Markers(text.Start(), separator);
        try {
            if (text.Balance() != 0) Stop(Fault::No_Cramp);
            Current_ = text.Start();
            Separator_ = separator;
            Read_Expression();
            Emit(Code::Return);
        } catch (const End_Of_Program&) {
        }
    }

private:
    // A marker stands where the text of a number goes only if no neighbour
    // joins it to a word or a number (as Replace_Var chooses its letters); that
    // is what lets the reading below take the text as a whole.
    static void Check_Markers(const char* text, char separator) {
        for (const char* p = text; *p != '\0'; ++p) {
            if (!Is_Marker(*p)) continue;
            const bool joins_before = p != text && (Is_Marker(p[-1]) || Joins_Word(p[-1], separator));
            const bool joins_after = Is_Marker(p[1]) || Joins_Word(p[1], separator);
            if (joins_before || joins_after) throw Not_Modelled{};
        }
    }

    // ---- The program ----

    void Emit(Code op, std::int32_t a = 0, Fault positive = Fault::None,
              Fault negative = Fault::None) {
        program_.steps_.push_back(Step{op, guards_ > 0, positive, negative, a, 0});
    }

    // push: Push_Load or Push_Load_Minus
    void Emit_Load(std::int32_t slot, Code push) {
        const bool minus = push == Code::Push_Load_Minus;
        Emit(height_ != 0 ? push : minus ? Code::Load_Minus : Code::Load, slot);
        if (++height_ > program_.max_height_) program_.max_height_ = height_;
    }

    // A constant goes into the pool as two doubles whose sum is the value: the
    // nearest double, and the rest, which has at most 11 bits; a zero rest
    // takes the sign of the value, so that -0 stays -0. A value beyond the
    // range of a double (or too tiny for its rest) is not taken.
    void Emit_Constant(Extended value) {
        const long double v = value.Value();
        const auto high = static_cast<double>(v);
        auto low = static_cast<double>(v - high);
        if (low == 0) low = std::signbit(v) ? -0.0 : 0.0;
        const long double sum = static_cast<long double>(high) + low;
        if (!std::isfinite(high) || std::memcmp(&sum, &v, 10) != 0) throw Not_Modelled{};
        auto& pool = program_.pool_;
        pool.push_back({high, low});
        Emit_Load(static_cast<std::int32_t>(pool.size() - 1), Code::Push_Load);
    }

    // op on the two operands on top. When the right one is a single value just
    // loaded from the pool, the operation takes it from there (leaf_op), and
    // when the left one is such a value too, both (the forms after
    // Load_Add and Push_Load_Add): the same operation on the same values,
    // nothing else computed in between.
    void Emit_Binary(Code op, Code leaf_op) {
        auto& steps = program_.steps_;
        --height_;
        if (steps.back().Op != Code::Push_Load) return Emit(op);
        const std::int32_t right = steps.back().A;
        steps.pop_back();
        const auto form = [&](Code first, Code group) {
            return static_cast<Code>(static_cast<int>(group) + static_cast<int>(leaf_op) -
                                     static_cast<int>(first));
        };
        if (!steps.empty() && (steps.back().Op == Code::Load || steps.back().Op == Code::Push_Load)) {
            Step& left = steps.back();
            left.Op = form(Code::Add_Leaf, left.Op == Code::Load ? Code::Load_Add : Code::Push_Load_Add);
            left.Guarded = guards_ > 0;
            left.B = right;
            return;
        }
        Emit(leaf_op, right);
    }

    // The evaluator fails here with fault f: the step that fails, and no more.
    [[noreturn]] void Stop(Fault f) {
        Emit(Code::Fail, 0, f);
        throw End_Of_Program{};
    }

    void Enter_Level() {
        if (++depth_ > Max_Nesting) Stop(Fault::Too_Deep);
    }

    // ---- The evaluator's grammar, as TRxMathParser reads it ----

    // expression = term { ('+' | '-') term }, stopping at NUL ) , < = >
    // term       = power { ('*' | '/') power }
    // power      = factor { '^' factor }
    // factor     = '(' expression ')' | number | constant | function '(' expression ')'
    //            | sign ( '(' expression ')' | constant | function '(' expression ')' )
    //
    // Without recursion, as the evaluator reads it: what the unfinished rules
    // wait for is kept on pending_, and the reading goes from a factor to
    // what follows it, and so on.
    void Read_Expression() {
        pending_.push_back(Pending{Waiting::End, {}});
        for (;;) {
            while (!Read_Factor()) {
            }
            while (!Read_Operator()) {
                if (pending_.back().what == Waiting::End) return;
                Close_Level();
            }
        }
    }

    // factor: true when its value is computed; false when it has opened a
    // parenthesis or a function argument, or its sign waits for the operand.
    bool Read_Factor() {
        const char c = *Current_;
        if (c == '(') return Open_Parenthesis();
        if (Is_Marker(c)) {
            Read_Variable(Code::Push_Load);
            return true;
        }
        if (Is_Digit(c) || c == '+' || c == '-' || c == '.' || c == Separator_)
            return Read_Decimal();
        if (c == '$') {
            Read_Hexadecimal();
            return true;
        }
        return Read_Named();
    }

    // What follows a factor: it completes what waits for it (the sign before
    // it, a power, a product or quotient, a sum or difference); an operator
    // after it waits for its right operand: true. false: the expression ends.
    bool Read_Operator() {
        const char c = *Current_;
        Waiting top = pending_.back().what;
        // sign operand: 0 - v or 0 + v
        if (top >= Waiting::Plus_Sign) {
            Emit(top == Waiting::Minus_Sign ? Code::Minus_Operand : Code::Plus_Operand);
            top = Pop();
        }
        // power = factor { '^' factor }
        if (top == Waiting::Power) {
            Emit_Binary(Code::Power, Code::Power_Leaf);
            top = Pop();
        }
        if (c == '^') {
            ++Current_;
            pending_.push_back(Pending{Waiting::Power, {}});
            return true;
        }
        // term = power { ('*' | '/') power }; reading the divisor and the
        // division are one guarded step
        if (top >= Waiting::Product) {
            if (top == Waiting::Product) {
                Emit_Binary(Code::Multiply, Code::Multiply_Leaf);
            } else {
                Emit_Binary(Code::Divide, Code::Divide_Leaf);
                --guards_;
            }
            top = Pop();
        }
        if (c == '*' || c == '/') {
            ++Current_;
            if (c == '*') {
                pending_.push_back(Pending{Waiting::Product, {}});
            } else {
                ++guards_;
                pending_.push_back(Pending{Waiting::Quotient, {}});
            }
            return true;
        }
        // expression = term { ('+' | '-') term }
        if (top >= Waiting::Sum) {
            if (top == Waiting::Sum)
                Emit_Binary(Code::Add, Code::Add_Leaf);
            else
                Emit_Binary(Code::Subtract, Code::Subtract_Leaf);
            Pop();
        }
        if (c == '+' || c == '-') {
            ++Current_;
            pending_.push_back(Pending{c == '+' ? Waiting::Sum : Waiting::Difference, {}});
            return true;
        }
        if (!Parser_Access::Is_Expression_Stop(c)) Stop(Fault::Syntax_Error);
        return false;
    }

    // What waits now that the top of pending_ is taken.
    Waiting Pop() {
        pending_.pop_back();
        return pending_.back().what;
    }

    // '(' expression ')' | function '(' expression ')': the expression read,
    // the level closes; a function's value before its ')' is looked at. A
    // function's one argument is the level's expression, as in
    // TRxMathParser::Close_Level, where a function of two would go.
    static_assert(Max_Function_Arity == 1, "the readers read one argument of a function");
    void Close_Level() {
        const Pending top = pending_.back();
        if (top.what == Waiting::Function) Emit(Code::Function, static_cast<std::int32_t>(top.id));
        if (*Current_ != ')') Stop(Fault::No_Cramp);
        ++Current_;
        --depth_;
        pending_.pop_back();
    }

    // '(' expression ')': its expression is read next, one level deeper
    bool Open_Parenthesis() {
        ++Current_;
        Enter_Level();
        pending_.push_back(Pending{Waiting::Parenthesis, {}});
        return false;
    }

    // constant | function '(' expression ')'
    bool Read_Named() {
        Extended value;
        if (Parser_Access::Read_Constant(Current_, value)) {
            Emit_Constant(value);
            return true;
        }
        Function_Id id{};
        if (!Parser_Access::Read_Function(Current_, id)) Stop(Fault::Syntax_Error);
        ++Current_;
        Enter_Level();
        pending_.push_back(Pending{Waiting::Function, id});
        return false;
    }

    // sign ( '(' expression ')' | constant | function '(' expression ')' ): a
    // sign before a parenthesis, a constant or a function waits for it.
    bool Read_Signed_Operand() {
        const char sign = *Current_++;
        pending_.push_back(Pending{sign == '-' ? Waiting::Minus_Sign : Waiting::Plus_Sign, {}});
        return *Current_ == '(' ? Open_Parenthesis() : Read_Named();
    }

    void Read_Hexadecimal() {
        Extended value;
        try {
            value = Parser_Access::Read_Hexadecimal(Current_);
        } catch (const Error& e) {
            Stop(Fault_Of(e));
        }
        Emit_Constant(value);
    }

    // number, or a sign before a variable or another operand
    bool Read_Decimal() {
        const char c = *Current_;
        const bool sign = c == '+' || c == '-';
        // A sign before a variable: with a value >= 0 the sign of its number,
        // with a value < 0 the sign of its parenthesis; -v either way.
        if (sign && Is_Marker(Current_[1])) {
            ++Current_;
            Read_Variable(c == '-' ? Code::Push_Load_Minus : Code::Push_Load);
            return true;
        }
        // A sign with neither a digit nor a point after it: the evaluator reads
        // the operand it stands before.
        if (sign && !Is_Digit(Current_[1]) && Current_[1] != '.' && Current_[1] != Separator_)
            return Read_Signed_Operand();
        if (Number_Meets_Marker()) throw Not_Modelled{};
        Extended value;
        try {
            value = Parser_Access::Read_Decimal(Current_);
        } catch (const Error& e) {
            Stop(Fault_Of(e));
        }
        Emit_Constant(value);
        return true;
    }

    // Whether the characters the evaluator collects for the number here run
    // into a variable: only an exponent sign can stand before one (2E-x),
    // and then the value's text would be read as part of this number.
    bool Number_Meets_Marker() const {
        const char* p = Current_ + 1;
        for (;;) {
            const char c = *p;
            if (Is_Digit(c) || c == '.' || c == Separator_) {
                ++p;
            } else if (c == 'E' || c == 'e') {
                if (p[1] == '+' || p[1] == '-') ++p;
                ++p;
            } else {
                return Is_Marker(c);
            }
        }
    }

    // The variable at Current_, its sign (if any) read; load is how its value
    // is loaded: as it is, or negated after a minus.
    void Read_Variable(Code load) {
        const std::int32_t slot = Slot_Of_Marker(*Current_);
        program_.uses_[slot] = true;
        // A value >= 0 is a number: an operand end must follow. A value < 0 is
        // a parenthesis: it needs one level more, and then what follows is
        // read as after any parenthesis.
        const Fault positive =
            Parser_Access::Is_Operand_End(Current_[1]) ? Fault::None : Fault::Syntax_Error;
        const Fault negative = depth_ + 1 > Max_Nesting ? Fault::Too_Deep : Fault::None;
        if (positive != Fault::None || negative != Fault::None) {
            Emit(Code::Check, slot, positive, negative);
            if (positive != Fault::None && negative != Fault::None) throw End_Of_Program{};
        }
        ++Current_;
        Emit_Load(slot, load);
    }

    Compiled_Formula& program_;
    const char* Current_ = nullptr;
    char Separator_ = '.';
    Small_Buffer<Pending, 64> pending_;  // what waits for the operand being read
    int depth_ = 0;   // levels of parentheses and function arguments
    int guards_ = 0;  // divisors being read
    int height_ = 0;  // operands computed and waiting, acc included
};

void Compiled_Formula::Compile(std::string_view text, const Variable_Table& variables) {
    steps_.clear();
    pool_.clear();
    pool_.resize(Max_Variables);  // the slots
    for (int slot = 0; slot < Max_Variables; ++slot) {
        pool_[static_cast<std::size_t>(slot)] = Operand{0, 0};
        last_[slot] = 0;         // +0, whose value is +0
        exponent_[slot] = 0;     // zero's, which has no binade
        binade_[slot] = nullptr;
        uses_[slot] = false;
    }
    max_height_ = 0;
    modelled_ = false;
    try {
        // More variables than there are slots (the text road takes no more
        // either), or a table whose slots are not its rows': no program.
        if (variables.Count() > Max_Variables || !variables.Well_Formed()) throw Not_Modelled{};
        Formula_Compiler(*this).Compile(text, variables);
        modelled_ = true;
    } catch (const Not_Modelled&) {
        steps_.clear();
    }
    Choose_Straight_Code();
}
