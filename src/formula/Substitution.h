#pragma once

// The two pieces of putting a number in place of a variable letter, shared by
// Replace_Var and the one-pass preparation behind Func_Value, so that both
// substitute in exactly the same places and with exactly the same text.

#include <cstddef>
#include <string_view>

#include "platform/Extended.h"
#include "platform/Float_Text.h"

// A variable letter and the text that replaces it: the FloatToStr text of the
// value, in parentheses when it is negative so that the value stays one
// operand (x^2 at x = -3 reads (-3)^2, not 0-3^2).
class Variable_Text {
public:
    // Inline, so that the value goes to Float_To_Chars without an extra copy.
    Variable_Text(char letter, Extended value) : letter_(letter) {
        Enclose(Float_To_Chars(value, text_ + 1));
    }
    // A double widens to extended exactly, so its text is the same; made
    // without the round trip through the FPU (f(x, y) takes doubles).
    Variable_Text(char letter, double value) : letter_(letter) {
        Enclose(Double_To_Chars(value, text_ + 1));
    }

    // No variable: a blank letter, which matches no character of a formula.
    Variable_Text() : Variable_Text(' ') {}

    // A one-character stand-in for the number text, for the compiled form:
    // its place in the prepared text marks where the value goes.
    static Variable_Text Marker(char letter, char marker) {
        Variable_Text v(letter);
        v.text_[1] = marker;
        v.length_ = 1;
        return v;
    }

    char Letter() const { return letter_; }
    const char* Data() const { return text_ + begin_; }
    int Length() const { return length_; }
    std::string_view View() const { return {Data(), static_cast<std::size_t>(length_)}; }

private:
    explicit Variable_Text(char letter) : letter_(letter), text_() {}

    // The number text stands at text_ + 1; a negative one gets parentheses.
    void Enclose(int length) {
        if (text_[1] == '-') {
            text_[0] = '(';
            text_[length + 1] = ')';
            begin_ = 0;
            length_ = length + 2;
        } else {
            length_ = length;
        }
    }

    char letter_;
    int begin_ = 1;
    int length_ = 0;
    char text_[Float_Text_Capacity + 2];
};

// Characters that glue a letter to a word or a number: a letter next to one of
// them is part of a name (exp, x1, a_x) or of a number (2x, $x) and is no variable.
namespace substitution_detail {
// The characters that always join, as a table: one look-up instead of a
// chain of comparisons (the separator is added by Joins_Word).
struct Word_Chars {
    bool joins[256];
    constexpr Word_Chars() : joins() {
        for (int c = 0; c < 256; ++c)
            joins[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '.' || c == '$';
    }
};
inline constexpr Word_Chars Word_Char_Table;
}  // namespace substitution_detail

inline bool Joins_Word(char c, char separator) {
    return substitution_detail::Word_Char_Table.joins[static_cast<unsigned char>(c)] || c == separator;
}

// Blanks (codes 0 to 32) are dropped by the evaluator, so they separate nothing.
constexpr bool Is_Blank(char c) { return static_cast<unsigned char>(c) <= 32; }

// True when text[i] stands alone: its nearest non-blank neighbours on both
// sides (where there are any) do not join it to a word.
inline bool Is_Standalone(std::string_view text, std::size_t i, char separator) {
    for (std::size_t j = i; j > 0; --j) {
        const char c = text[j - 1];
        if (Is_Blank(c)) continue;
        if (Joins_Word(c, separator)) return false;
        break;
    }
    for (std::size_t j = i + 1; j < text.size(); ++j) {
        const char c = text[j];
        if (Is_Blank(c)) continue;
        return !Joins_Word(c, separator);
    }
    return true;
}
