#include "formula/Func_Value.h"

#include "formula/Prepared_Text.h"

// The hot path of every integration step. It does what Formula_XY does (x is
// substituted, then y, and a fresh parser reads the whole text), but builds the
// substituted and prepared text in one pass in a buffer on the stack.
Extended Func_Value(const std::string& formula, double x, double y) {
    const Variable_Text variables[] = {Variable_Text('x', x), Variable_Text('y', y)};
    const Prepared_Text text(formula, variables);
    TRxMathParser parser;
    return Parser_Access::Read(parser, text);
}
