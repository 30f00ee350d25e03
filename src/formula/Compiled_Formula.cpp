#include "formula/Compiled_Formula.h"

#include <cstdint>

#include "formula/Functions.h"
#include "formula/Parsing.h"
#include "platform/Fifteen_Digits.h"
#include "platform/Float_Text.h"
#include "platform/Numbers.h"

using compiled_formula::Code;
using compiled_formula::Fault;
using compiled_formula::Step;

namespace compiled_formula {
[[noreturn]] void Raise(Fault fault);
}

namespace {
// The checked operations of the evaluator, on the values of the program.
inline long double Add(long double a, long double b) { return (Extended(a) + Extended(b)).Value(); }
inline long double Sub(long double a, long double b) { return (Extended(a) - Extended(b)).Value(); }
inline long double Mul(long double a, long double b) { return (Extended(a) * Extended(b)).Value(); }
inline long double Div(long double a, long double b) { return (Extended(a) / Extended(b)).Value(); }
inline long double Pow(long double a, long double b) { return Power(a, b).Value(); }
}  // namespace

namespace {
// The four operations of the straight code, with no check: a fault on the way
// leaves an infinity or a NaN, which every further operation passes on (an
// infinity divisor aside, which the straight code looks at), and the program
// then runs as it is, for its error.
struct Add_Op {
    static constexpr bool Divides = false;
    static long double Of(long double a, long double b) { return a + b; }
};
struct Subtract_Op {
    static constexpr bool Divides = false;
    static long double Of(long double a, long double b) { return a - b; }
};
struct Multiply_Op {
    static constexpr bool Divides = false;
    static long double Of(long double a, long double b) { return a * b; }
};
struct Divide_Op {
    static constexpr bool Divides = true;
    static long double Of(long double a, long double b) { return a / b; }
};

inline bool Finite(long double v) { return !__builtin_isnan(v - v); }

template <class Operand>
long double Value_Of(const Operand* pool, std::int32_t a) {
    return static_cast<long double>(pool[a].High) + pool[a].Low;  // exact
}

// [Load_<Op> a b] [Return]
template <class Operand, class Op>
long double One_Operation(const Operand* pool, const Step* steps) {
    return Op::Of(Value_Of(pool, steps[0].A), Value_Of(pool, steps[0].B));
}

// [Load_<Op1> a b] [Push_Load_<Op2> c d] [<Op3>] [Return]: the left pair, then
// the right one, then the two, as the program takes them. A divisor that is
// not finite would give a finite quotient: it is given back itself.
template <class Operand, class Op1, class Op2, class Op3>
long double Two_Pairs(const Operand* pool, const Step* steps) {
    const long double left = Op1::Of(Value_Of(pool, steps[0].A), Value_Of(pool, steps[0].B));
    const long double right = Op2::Of(Value_Of(pool, steps[1].A), Value_Of(pool, steps[1].B));
    if constexpr (Op3::Divides) {
        if (__builtin_expect(!Finite(right), 0)) return right;
    }
    return Op3::Of(left, right);
}

// The index of an operation among the four (Add, Subtract, Multiply, Divide)
// from the step code of one of its forms, or -1.
int Operation_Of(Code op, Code first) {
    const int i = static_cast<int>(op) - static_cast<int>(first);
    return i >= 0 && i < 4 ? i : -1;
}

template <class Operand, class... Ops>
struct Straight_Table {
    using Code_Pointer = long double (*)(const Operand*, const Step*);
    template <class Op1>
    struct Of_First {
        template <class Op2>
        struct Of_Second {
            static constexpr Code_Pointer Third[4] = {&Two_Pairs<Operand, Op1, Op2, Ops>...};
        };
        static constexpr const Code_Pointer* Second[4] = {Of_Second<Ops>::Third...};
    };
    static constexpr const Code_Pointer* const* Pairs[4] = {Of_First<Ops>::Second...};
    static constexpr Code_Pointer Single[4] = {&One_Operation<Operand, Ops>...};
};
}  // namespace

void Compiled_Formula::Choose_Straight_Code() {
    using Table = Straight_Table<Operand, Add_Op, Subtract_Op, Multiply_Op, Divide_Op>;
    straight_ = nullptr;
    const Step* s = steps_.data();
    if (steps_.size() == 2 && s[1].Op == Code::Return) {
        const int op = Operation_Of(s[0].Op, Code::Load_Add);
        if (op >= 0) straight_ = Table::Single[op];
    } else if (steps_.size() == 4 && s[3].Op == Code::Return) {
        const int op1 = Operation_Of(s[0].Op, Code::Load_Add);
        const int op2 = Operation_Of(s[1].Op, Code::Push_Load_Add);
        const int op3 = Operation_Of(s[2].Op, Code::Add);
        if (op1 >= 0 && op2 >= 0 && op3 >= 0) straight_ = Table::Pairs[op1][op2][op3];
    }
}

const fifteen_digits_detail::Read_Back_Binade* Compiled_Formula::Take_Binade(int slot, unsigned exponent) {
    exponent_[slot] = exponent;
    binade_[slot] = Table_Binade(exponent);
    return binade_[slot];
}

// The straight code's value is the program's where it is finite; where it is
// not, an operation of the program faults, and the program is run as it is,
// for that very error.
Extended Compiled_Formula::Run() {
    if (straight_ != nullptr) {
        const long double value = straight_(pool_.data(), steps_.data());
        if (__builtin_expect(Finite(value), 1)) return value;
    }
    return Interpret();
}

Extended Compiled_Formula::Interpret() {
    const Operand* const pool = pool_.data();
    const auto leaf = [pool](std::int32_t a) {
        return static_cast<long double>(pool[a].High) + pool[a].Low;  // exact
    };
    long double in_place[Stack_In_Place];
    long double* sp = in_place;
    if (__builtin_expect(max_height_ > Stack_In_Place, 0)) {
        if (scratch_.size() < static_cast<std::size_t>(max_height_))
            scratch_.resize(static_cast<std::size_t>(max_height_));
        sp = scratch_.data();
    }
    long double acc = 0;
    const Step* s = steps_.data();
    try {
        for (;; ++s) {
            switch (s->Op) {
                case Code::Load: acc = leaf(s->A); break;
                case Code::Load_Minus: acc = -leaf(s->A); break;
                case Code::Push_Load:
                    *sp++ = acc;
                    acc = leaf(s->A);
                    break;
                case Code::Push_Load_Minus:
                    *sp++ = acc;
                    acc = -leaf(s->A);
                    break;
                case Code::Add: acc = Add(*--sp, acc); break;
                case Code::Subtract: acc = Sub(*--sp, acc); break;
                case Code::Multiply: acc = Mul(*--sp, acc); break;
                case Code::Divide: acc = Div(*--sp, acc); break;
                case Code::Power: acc = Pow(*--sp, acc); break;
                case Code::Add_Leaf: acc = Add(acc, leaf(s->A)); break;
                case Code::Subtract_Leaf: acc = Sub(acc, leaf(s->A)); break;
                case Code::Multiply_Leaf: acc = Mul(acc, leaf(s->A)); break;
                case Code::Divide_Leaf: acc = Div(acc, leaf(s->A)); break;
                case Code::Power_Leaf: acc = Pow(acc, leaf(s->A)); break;
                case Code::Push_Load_Add: *sp++ = acc; [[fallthrough]];
                case Code::Load_Add: acc = Add(leaf(s->A), leaf(s->B)); break;
                case Code::Push_Load_Subtract: *sp++ = acc; [[fallthrough]];
                case Code::Load_Subtract: acc = Sub(leaf(s->A), leaf(s->B)); break;
                case Code::Push_Load_Multiply: *sp++ = acc; [[fallthrough]];
                case Code::Load_Multiply: acc = Mul(leaf(s->A), leaf(s->B)); break;
                case Code::Push_Load_Divide: *sp++ = acc; [[fallthrough]];
                case Code::Load_Divide: acc = Div(leaf(s->A), leaf(s->B)); break;
                case Code::Push_Load_Power: *sp++ = acc; [[fallthrough]];
                case Code::Load_Power: acc = Pow(leaf(s->A), leaf(s->B)); break;
                case Code::Function:
                    acc = Function_Value(static_cast<Function_Id>(s->A), acc).Value();
                    break;
                case Code::Minus_Operand: acc = Sub(0, acc); break;
                case Code::Plus_Operand: acc = Add(0, acc); break;
                case Code::Check: {
                    // The read-back value is negative exactly when the value
                    // is (a negative zero reads as +0).
                    const Fault f = pool[s->A].High < 0 ? s->Fault_Negative : s->Fault_Positive;
                    if (f != Fault::None) compiled_formula::Raise(f);
                    break;
                }
                case Code::Fail: compiled_formula::Raise(s->Fault_Positive);
                case Code::Return: return acc;
                default: __builtin_unreachable();
            }
        }
    } catch (const Error&) {
        Fail_At(*s);
    }
}

// The error of step s as the evaluator's guards turn it: in a divisor every
// error but the nesting limit becomes "Divide by zero"; a function's own
// arithmetic fault becomes "Invalid floating operation". Called inside the
// handler, so that the error in flight can be passed on unchanged.
void Compiled_Formula::Fail_At(const Step& s) const {
    try {
        throw;
    } catch (const EFormula_Too_Deep&) {
        throw;
    } catch (const ERxParserError&) {
        if (s.Guarded) compiled_formula::Raise(Fault::Divide_By_Zero);
        throw;
    } catch (const Error&) {
        if (s.Guarded) compiled_formula::Raise(Fault::Divide_By_Zero);
        if (s.Op == Code::Function) compiled_formula::Raise(Fault::Invalid_Floating);
        throw;
    }
}

namespace compiled_formula {
void Raise(Fault fault) {
    switch (fault) {
        case Fault::Syntax_Error: throw ERxParserError(Message_Syntax_Error);
        case Fault::No_Cramp: throw ERxParserError(Message_Invalid_Condition);
        case Fault::Divide_By_Zero: throw ERxParserError(Message_Divide_By_Zero);
        case Fault::Invalid_Floating: throw ERxParserError(Message_Invalid_Floating_Operation);
        case Fault::Too_Deep: throw EFormula_Too_Deep();
        case Fault::Invalid_Operation: throw EInvalidOp();
        case Fault::Zero_Divide: throw EZeroDivide();
        case Fault::Overflow: throw EOverflow();
        case Fault::None: break;
    }
    throw ERxParserError(Message_Syntax_Error);  // not reached: None is no fault
}
}  // namespace compiled_formula
