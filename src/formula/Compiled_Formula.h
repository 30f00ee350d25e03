#pragma once

// A formula text read once into a short program, which then gives f(x, y) for
// any x and y without writing and reading their number texts: the same value,
// bit for bit, or the same error (type and message) as substituting the texts
// and reading the result (Formula_XY), for every text it takes. The variables
// are those of a table (formula/Variables.h), each value in its slot.
//
// The program is built by a reader that follows the evaluator's grammar step
// by step (formula/Formula_Compiler.cpp) over the prepared text, with a
// marker in place of each variable. It emits the evaluator's computations in
// the evaluator's order, each with the guard it runs under, and, where the
// evaluator fails, a step that fails with the same error: what stands before
// the first fault is computed first, as the evaluator computes it.
//
// What a substituted value does to the reading depends only on its sign: a
// value >= 0 is one number token, a negative one a parenthesis "(-N)" one level
// deeper. The few places where that changes the outcome are checks in the
// program. A text where a value would become part of another number (2E-x) is
// not taken: Modelled() is false and the caller reads the text.
//
// A program belongs to one thread (it keeps the values of the variables of
// the current call in its own pool). The values of the pool are pairs of doubles
// that add up to the extended value exactly; a text with a constant that no
// such pair holds (beyond the range of a double) is not taken either.

#include <bit>
#include <cstdint>
#include <string_view>

#include "formula/Variables.h"
#include "platform/Extended.h"
#include "platform/Fifteen_Digits.h"
#include "platform/Float_Text.h"
#include "platform/Small_Buffer.h"

namespace compiled_formula {

// One step: acc is the value being computed, the stack holds the operands
// still waiting for it, pool[a] is a variable (the first Max_Variables
// entries, by slot: x is 0, y is 1) or a constant.
// The operations come in four forms, in this order: on the stack's top and
// acc; on acc and pool[a]; on pool[a] and pool[b] into acc (the first operand:
// nothing to keep); the same after pushing acc.
enum class Code : std::uint8_t {
    Load,             // acc := pool[a] (the first operand: nothing to keep)
    Load_Minus,       // acc := -pool[a] (a signed variable)
    Push_Load,        // push acc; acc := pool[a]
    Push_Load_Minus,  // push acc; acc := -pool[a]
    Add,              // acc := pop + acc, and so on
    Subtract,
    Multiply,
    Divide,
    Power,
    Add_Leaf,  // acc := acc + pool[a], and so on
    Subtract_Leaf,
    Multiply_Leaf,
    Divide_Leaf,
    Power_Leaf,
    Load_Add,  // acc := pool[a] + pool[b], and so on
    Load_Subtract,
    Load_Multiply,
    Load_Divide,
    Load_Power,
    Push_Load_Add,  // push acc; acc := pool[a] + pool[b], and so on
    Push_Load_Subtract,
    Push_Load_Multiply,
    Push_Load_Divide,
    Push_Load_Power,
    Function,       // acc := function a (a Function_Id) of acc
    Minus_Operand,  // acc := 0 - acc (a sign before a parenthesis or a name)
    Plus_Operand,   // acc := 0 + acc
    Check,          // variable a: fails with Fault_Positive or Fault_Negative
    Fail,           // fails with Fault_Positive
    Return,
};

// The errors a step can raise by itself.
enum class Fault : std::uint8_t {
    None,
    Syntax_Error,
    No_Cramp,
    Divide_By_Zero,
    Invalid_Floating,
    Too_Deep,
    Invalid_Operation,  // the three arithmetic faults
    Zero_Divide,
    Overflow,
};

struct Step {
    Code Op;
    // Inside a divisor: any error but the nesting limit becomes "Divide by zero".
    bool Guarded;
    Fault Fault_Positive;  // Check: for a value >= 0; Fail: the fault
    Fault Fault_Negative;  // Check: for a value < 0
    std::int32_t A;
    std::int32_t B;
};

}  // namespace compiled_formula

static_assert(X_Slot == 0 && Y_Slot == 1, "Set_Variables puts x and y in slots 0 and 1");

class Compiled_Formula {
public:
    Compiled_Formula() = default;
    Compiled_Formula(const Compiled_Formula&) = delete;
    Compiled_Formula& operator=(const Compiled_Formula&) = delete;

    // Reads text with the decimal separator now in force, its variables
    // those of the table (their letters, each loaded from its slot); the
    // previous program is dropped, its room kept.
    void Compile(std::string_view text, const Variable_Table& variables = Equation_Variables);

    // False when the text is one the program cannot stand for: it must be read
    // as text. Then neither of the two below may be called.
    bool Modelled() const { return modelled_; }

    // Puts the values of x and y (slots 0 and 1) in place; false when one of
    // them (as the program uses them) cannot be: not finite (no number text),
    // or too tiny for the pool. Then the text must be read.
    bool Set_Variables(double x, double y) {
        return Set_Variables_Of_Bits(std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(y));
    }
    // The same for the doubles whose bit patterns are given.
    bool Set_Variables_Of_Bits(std::uint64_t x, std::uint64_t y) {
        return (!uses_[X_Slot] || Set(X_Slot, x)) && (!uses_[Y_Slot] || Set(Y_Slot, y));
    }
    // The value of one slot (below Max_Variables), in the same way.
    bool Set_Variable(int slot, double value) {
        return !uses_[slot] || Set(slot, std::bit_cast<std::uint64_t>(value));
    }

    // f at the values put in place.
    Extended Run();

private:
    friend class Formula_Compiler;

    // A value of the pool: the extended value High + Low, the two doubles
    // added exactly (two quick 8-byte loads instead of one slow 10-byte one).
    struct Operand {
        double High;
        double Low;
    };

    bool Set(int slot, std::uint64_t bits);
    const fifteen_digits_detail::Read_Back_Binade* Take_Binade(int slot, unsigned exponent);
    [[noreturn]] void Fail_At(const compiled_formula::Step& step) const;
    Extended Interpret();
    void Choose_Straight_Code();

    // The commonest short programs, one or three of the four arithmetic
    // operations on values of the pool (2 * x - 3 * y), also have straight
    // code of their own, with no dispatch and no stack; nullptr for the
    // others. It gives the same values; where it meets an error, the program
    // is run again as it is, for that error exactly.
    using Straight_Code = long double (*)(const Operand* pool, const compiled_formula::Step* steps);
    Straight_Code straight_ = nullptr;

    static constexpr int Stack_In_Place = 64;

    bool modelled_ = false;
    bool uses_[Max_Variables] = {};
    std::uint64_t last_[Max_Variables] = {};  // the bits of the values in the pool's slots
    // The exponent field of each slot's last value and its binade of the
    // read-back table (nullptr: none, the general way).
    unsigned exponent_[Max_Variables] = {};
    const fifteen_digits_detail::Read_Back_Binade* binade_[Max_Variables] = {};
    int max_height_ = 0;  // the most operands waiting at once, acc included
    Small_Buffer<compiled_formula::Step, 64> steps_;
    Small_Buffer<Operand, 32> pool_;        // the slots, then the constants
    Small_Buffer<long double, 1> scratch_;  // the stack, when it outgrows the C stack's
};

// The variable's read-back value (platform/Fifteen_Digits.h) as High + Low:
// by the fast way the pair that needs no conversion, otherwise the value as
// it is and the step to its read-back value.
// A run often asks again for a value it has just had (the x of one Runge-Kutta
// stage is the x of the next step's first), so the last value of each slot is
// kept with its bits; the pool always holds the value of those bits (+0 at
// first).
inline bool Compiled_Formula::Set(int slot, std::uint64_t bits) {
    if (bits == last_[slot]) return true;
    Operand& operand = pool_[static_cast<std::size_t>(slot)];
    // The binade of the slot's last value serves again while the exponent
    // stays: a branch, so that the products need not wait for the lookup.
    const auto exponent = static_cast<unsigned>(bits >> 52) & 0x7ffu;
    const fifteen_digits_detail::Read_Back_Binade* binade = binade_[slot];
    if (__builtin_expect(exponent != exponent_[slot], 0)) binade = Take_Binade(slot, exponent);
    if (__builtin_expect(binade != nullptr, 1) &&
        __builtin_expect(Fast_Fifteen_Digit_Pair_In_Binade(bits, *binade, operand.High, operand.Low), 1)) {
        last_[slot] = bits;
        return true;
    }
    if (Fifteen_Digit_Step_Of_Bits(bits, operand.Low)) {
        operand.High = std::bit_cast<double>(bits);
        last_[slot] = bits;
        return true;
    }
    operand = Operand{0, 0};
    last_[slot] = 0;
    return false;
}
