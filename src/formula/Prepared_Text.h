#pragma once

// The text the evaluator reads: blanks (codes 0 to 32) dropped, 'a' to 'z'
// upper-cased, a "0" put before a leading '+' or '-' so that the sign becomes a
// subtraction from 0, and a NUL end marker so that reading never runs past it.
// Optionally the standalone variable letters are replaced by number texts in
// the same pass; the result is the same as substituting first and preparing
// the substituted text afterwards, because a number text holds no blank, no
// lower-case letter and only balanced parentheses.
//
// Texts of ordinary length are built in place, without touching the heap.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "formula/Parsing.h"
#include "formula/Substitution.h"
#include "formula/Variables.h"

class Prepared_Text {
public:
    // At most Max_Variables variables (formula/Variables.h), each with its own
    // letter.
    explicit Prepared_Text(std::string_view text, std::span<const Variable_Text> variables = {});
    Prepared_Text(const Prepared_Text&) = delete;
    Prepared_Text& operator=(const Prepared_Text&) = delete;

    // The first character; the text ends at the first NUL.
    const char* Start() const { return start_; }
    // Count of '(' less the count of ')'.
    int Balance() const { return balance_; }

private:
    static constexpr std::size_t Inline_Capacity = 1024;
    char inline_[Inline_Capacity];
    std::string long_;
    const char* start_ = nullptr;
    int balance_ = 0;
};

// Lets the fast path of Func_Value hand a text it prepared itself to a parser,
// and the compiled form read the elements of a prepared text with the
// evaluator's own routines.
struct Parser_Access {
    static Extended Read(TRxMathParser& parser, const Prepared_Text& text) {
        return parser.Read(text);
    }

    // Each reads what Read_Factor would read at p and moves p past it, with the
    // decimal separator in force, and fails as the evaluator does there.
    // Read_Decimal: a decimal number, not a sign before something else.
    static Extended Read_Decimal(const char*& p);
    static Extended Read_Hexadecimal(const char*& p);
    // false, p unchanged: no constant there
    static bool Read_Constant(const char*& p, Extended& value);
    // A name of Function_Table before a '('; p moves to the '('.
    static bool Read_Function(const char*& p, Function_Id& id);

    // What may follow a number or a constant.
    static bool Is_Operand_End(char c);
    // Where an expression may stop.
    static bool Is_Expression_Stop(char c);
};
