#include "formula/Prepared_Text.h"

#include <cstring>

namespace {
const Variable_Text* Variable_Of(std::span<const Variable_Text> variables, char c) {
    for (const Variable_Text& v : variables)
        if (v.Letter() == c) return &v;
    return nullptr;
}
}  // namespace

Prepared_Text::Prepared_Text(std::string_view text, std::span<const Variable_Text> variables) {
    // Room for the "0" before a leading sign, every character, every number
    // text that may replace a letter, and the NUL.
    std::size_t room = text.size() + 2;
    if (!variables.empty())
        for (const char c : text)
            if (const Variable_Text* v = Variable_Of(variables, c)) room += v->Length();

    char* const out = room <= Inline_Capacity ? inline_ : (long_.resize(room), long_.data());
    const char separator = variables.empty() ? '.' : Decimal_Separator();
    char* p = out + 1;
    int balance = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (Is_Blank(c)) continue;
        if (!variables.empty()) {
            const Variable_Text* v = Variable_Of(variables, c);
            if (v != nullptr && Is_Standalone(text, i, separator)) {
                std::memcpy(p, v->Data(), static_cast<std::size_t>(v->Length()));
                p += v->Length();
                continue;
            }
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
