/*
 * Formats a value as substitution text, reserving the first slot for a parenthesis.
 */
#include "formula/Substitution.h"

Variable_Text::Variable_Text(char letter, Extended value) : letter_(letter) {
    const int length = Float_To_Chars(value, text_ + 1);
    if (text_[1] == '-') {
        text_[0] = '(';
        // For -3, length 2 puts this at index 3.
        text_[length + 1] = ')';
        begin_ = 0;
        length_ = length + 2;
    } else {
        length_ = length;
    }
}
