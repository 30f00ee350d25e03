#pragma once

// What the formula readers (the evaluator and the compiler) keep on a stack
// of their own while they read, instead of recursing: at the bottom the end of
// the text; an open parenthesis or function argument; an operation whose right
// operand is being read; a sign before its operand. Within a level they stand
// in this order, each kind at most once, so that what an operand completes is
// always on top, the most binding first.

#include <cstdint>

enum class Waiting : std::uint8_t {
    End,
    Parenthesis,
    Function,
    Sum,
    Difference,
    Product,
    Quotient,
    Power,
    Plus_Sign,
    Minus_Sign,
};
