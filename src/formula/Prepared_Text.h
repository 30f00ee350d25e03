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

class Prepared_Text {
public:
    // At most two variables, each with its own letter.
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

// Lets Func_Value hand a text it prepared itself to a parser.
struct Parser_Access {
    static Extended Read(TRxMathParser& parser, const Prepared_Text& text) {
        return parser.Read(text);
    }
};
