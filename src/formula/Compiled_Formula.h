#pragma once

// A formula text read once into a short program, which then gives f(x, y) for
// any x and y without writing and reading their number texts: the same value,
// bit for bit, or the same error (type and message) as substituting the texts
// and reading the result (Formula_XY), for every text it takes.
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
// A program belongs to one thread (it keeps the values of x and y of the
// current call in its own pool).

#include <cstdint>
#include <string_view>

#include "platform/Extended.h"
#include "platform/Small_Buffer.h"

namespace compiled_formula {

// One step: acc is the value being computed, the stack holds the operands
// still waiting for it, pool[a] is a constant or a variable (0 is x, 1 is y).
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
};

inline constexpr int X_Slot = 0;
inline constexpr int Y_Slot = 1;

}  // namespace compiled_formula

class Compiled_Formula {
public:
    Compiled_Formula() = default;
    Compiled_Formula(const Compiled_Formula&) = delete;
    Compiled_Formula& operator=(const Compiled_Formula&) = delete;

    // Reads text with the decimal separator now in force; the previous
    // program is dropped, its room kept.
    void Compile(std::string_view text);

    // False when the text is one the program cannot stand for: it must be read
    // as text. Then Evaluate may not be called.
    bool Modelled() const { return modelled_; }

    // f(x, y) for finite x and y (a value that is not finite has no number text).
    Extended Evaluate(double x, double y);

private:
    friend class Formula_Compiler;

    [[noreturn]] void Fail_At(const compiled_formula::Step& step) const;

    static constexpr int Stack_In_Place = 64;

    bool modelled_ = false;
    bool uses_[2] = {false, false};
    int max_height_ = 0;  // the most operands waiting at once, acc included
    Small_Buffer<compiled_formula::Step, 64> steps_;
    Small_Buffer<long double, 32> pool_;    // x, y, then the constants
    Small_Buffer<long double, 1> scratch_;  // the stack, when it outgrows the C stack's
    bool negative_[2] = {false, false};     // the signs of this call's x and y
};
