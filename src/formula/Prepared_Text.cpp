#include "formula/Prepared_Text.h"

#include <algorithm>
#include <cstring>

Prepared_Text::Prepared_Text(std::string_view text, std::span<const Variable_Text> variables) {
    // At most two variables; a letter of 0 never matches, since NUL is a blank.
    const Variable_Text* const first = variables.size() > 0 ? &variables[0] : nullptr;
    const Variable_Text* const second = variables.size() > 1 ? &variables[1] : nullptr;
    const char letter1 = first ? first->Letter() : '\0';
    const char letter2 = second ? second->Letter() : '\0';
    std::size_t longest = 0;
    for (const Variable_Text& v : variables)
        longest = std::max(longest, static_cast<std::size_t>(v.Length()));

    // Room for the "0" before a leading sign, every character, the number
    // texts that may replace letters, and the NUL. Counting the letters is
    // needed only when the rough bound does not fit in place.
    std::size_t room = text.size() + 2 + text.size() * longest;
    if (room > Inline_Capacity) {
        room = text.size() + 2;
        for (const char c : text)
            if (c != '\0' && (c == letter1 || c == letter2)) room += longest;
    }

    char* const out = room <= Inline_Capacity ? inline_ : (long_.resize(room), long_.data());
    const char separator = variables.empty() ? '.' : Decimal_Separator();
    char* p = out + 1;
    int balance = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (Is_Blank(c)) continue;
        if ((c == letter1 || c == letter2) && Is_Standalone(text, i, separator)) {
            const Variable_Text& v = c == letter1 ? *first : *second;
            std::memcpy(p, v.Data(), static_cast<std::size_t>(v.Length()));
            p += v.Length();
            continue;
        }
        if (c == '(') {
            ++balance;
        } else if (c == ')') {
            --balance;
        } else if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        *p++ = c;
    }
    *p = '\0';

    start_ = out + 1;
    if (*start_ == '+' || *start_ == '-') {
        out[0] = '0';
        start_ = out;
    }
    balance_ = balance;
}
