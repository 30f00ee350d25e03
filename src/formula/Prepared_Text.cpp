#include "formula/Prepared_Text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/Float_Text.h"
#include "platform/Numbers.h"

namespace {
// What a character of the formula becomes in the prepared text: its upper
// case (for 'a' to 'z'), whether it is kept (blanks are not), and what it adds
// to the count of open parentheses. One table look-up a character, so that the
// copy loop has no branch of its own.
struct Char_Rule {
    char out;
    std::uint8_t kept;
    std::int8_t balance;
};

struct Char_Rules {
    Char_Rule rules[256];
    constexpr Char_Rules() : rules() {
        for (int c = 0; c < 256; ++c) {
            const char ch = static_cast<char>(c);
            rules[c].out = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : ch;
            rules[c].kept = Is_Blank(ch) ? 0 : 1;
            rules[c].balance = c == '(' ? 1 : c == ')' ? -1 : 0;
        }
    }
};
constexpr Char_Rules Rules;

// A number text is copied as one block of this many chars, more than a
// number text holds, so that the copy is two wide moves and no call; the
// chars beyond the text are overwritten or lie past the end marker. The
// block stays inside the Variable_Text, whose text starts at most one char in.
constexpr std::size_t Copy_Block = Float_Text_Capacity;
}  // namespace

Prepared_Text::Prepared_Text(std::string_view text, std::span<const Variable_Text> variables) {
    // At most Max_Variables variables. A letter is matched as an unsigned
    // char value; -1 (no variable) never matches, and neither does a blank,
    // which the preparation drops before it could be a variable. The loops
    // over the letters have a constant bound, so that they unroll into the
    // comparisons of a letter with each.
    int letters[Max_Variables];
    std::size_t longest = 0;
    for (std::size_t k = 0; k < static_cast<std::size_t>(Max_Variables); ++k) {
        const Variable_Text* const v = k < variables.size() ? &variables[k] : nullptr;
        letters[k] = v != nullptr && !Is_Blank(v->Letter())
                         ? int{static_cast<unsigned char>(v->Letter())}
                         : -1;
        if (v != nullptr) longest = std::max(longest, static_cast<std::size_t>(v->Length()));
    }
    // The variable whose letter u is, or -1.
    const auto variable_of = [&letters](int u) {
        int which = -1;
        for (int k = Max_Variables - 1; k >= 0; --k)
            if (u == letters[k]) which = k;
        return which;
    };

    // Room for the "0" before a leading sign, every character, the number
    // texts that may replace letters (the last block copy reaching up to
    // Copy_Block chars), and the NUL. Counting the letters is needed only when
    // the rough bound does not fit in place.
    std::size_t room = text.size() + 2 + text.size() * longest + Copy_Block;
    if (room > Inline_Capacity) {
        room = text.size() + 2 + Copy_Block;
        for (const char c : text)
            if (variable_of(static_cast<unsigned char>(c)) >= 0) room += longest;
    }

    char* const out = room <= Inline_Capacity ? inline_ : (long_.resize(room), long_.data());
    const char separator = variables.empty() ? '.' : Decimal_Separator();
    char* p = out + 1;
    int balance = 0;
    const std::size_t size = text.size();
    const char* const chars = text.data();
    for (std::size_t i = 0; i < size; ++i) {
        const int u = static_cast<unsigned char>(chars[i]);
        const int which = variable_of(u);
        if (which >= 0 && Is_Standalone(text, i, separator)) {
            const Variable_Text& v = variables[static_cast<std::size_t>(which)];
            const auto length = static_cast<std::size_t>(v.Length());
            if (length <= Copy_Block)
                std::memcpy(p, v.Data(), Copy_Block);
            else
                std::memcpy(p, v.Data(), length);
            p += length;
            continue;
        }
        const Char_Rule rule = Rules.rules[u];
        *p = rule.out;
        p += rule.kept;
        balance += rule.balance;
    }
    *p = '\0';

    start_ = out + 1;
    if (*start_ == '+' || *start_ == '-') {
        out[0] = '0';
        start_ = out;
    }
    balance_ = balance;
}
