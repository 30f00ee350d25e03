#include "formula/Func_Value.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "formula/Compiled_Formula.h"
#include "formula/Prepared_Text.h"
#include "platform/Numbers.h"
#include "platform/Small_Buffer.h"

namespace {
// The formula of the last call on this thread, compiled: a run evaluates one
// formula millions of times, so one entry is enough. Keyed by the text and the
// decimal separator, which the reading depends on.
struct Formula_Cache {
    Small_Buffer<char, 256> text;
    char separator = 0;
    bool filled = false;
    Compiled_Formula compiled;

    bool Holds(const std::string& formula, char sep) const {
        return filled && separator == sep && text.size() == formula.size() &&
               Same_Chars(text.data(), formula.data(), formula.size());
    }

    // memcmp inline, a word at a time (the last word overlapping the one
    // before): the usual formula is a few words long, and one of 8 to 16
    // characters is two words, told with one branch.
    static bool Same_Chars(const char* a, const char* b, std::size_t n) {
        if (n < 8) {
            for (std::size_t i = 0; i < n; ++i)
                if (a[i] != b[i]) return false;
            return true;
        }
        const std::uint64_t last = Word(a + n - 8) ^ Word(b + n - 8);
        if (n <= 16) return ((Word(a) ^ Word(b)) | last) == 0;
        for (std::size_t i = 0; i + 8 < n; i += 8)
            if (Word(a + i) != Word(b + i)) return false;
        return last == 0;
    }
    static std::uint64_t Word(const char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        return w;
    }

    [[gnu::noinline]] void Fill(const std::string& formula, char sep) {
        filled = false;
        compiled.Compile(formula);
        text.assign(formula.data(), formula.size());
        separator = sep;
        filled = true;
    }
};

thread_local Formula_Cache Cache;
thread_local bool By_Text_Only = false;
}  // namespace

void Set_Func_Value_By_Text_Only(bool on) { By_Text_Only = on; }

// The text road: x is substituted, then y, and a fresh parser reads the whole
// text, as Formula_XY does, but the substituted and prepared text is built in
// one pass in a buffer on the stack.
Extended Func_Value_By_Text(const std::string& formula, double x, double y) {
    const Variable_Text variables[] = {Variable_Text(Equation_Variables[X_Slot].Name, x),
                                       Variable_Text(Equation_Variables[Y_Slot].Name, y)};
    const Prepared_Text text(formula, variables);
    TRxMathParser parser;
    return Parser_Access::Read(parser, text);
}

Extended Value_By_Text(std::string_view formula, const Variable_Table& variables,
                       std::span<const double> values) {
    Variable_Text texts[Max_Variables];
    const std::size_t count = std::min(static_cast<std::size_t>(variables.Count()), std::size(texts));
    for (std::size_t i = 0; i < count; ++i) {
        const Variable_Entry& v = variables[static_cast<int>(i)];
        texts[i] = Variable_Text(v.Name, values[static_cast<std::size_t>(v.Slot)]);
    }
    const Prepared_Text text(formula, {texts, count});
    TRxMathParser parser;
    return Parser_Access::Read(parser, text);
}

// The hot path of every integration step: the compiled form of the formula,
// or the text road for what the compiled form does not take.
namespace {
[[gnu::always_inline]] inline Extended Value_Of_Bits(const std::string& formula, std::uint64_t x_bits,
                                                     std::uint64_t y_bits) {
    if (__builtin_expect(By_Text_Only, 0))
        return Func_Value_By_Text(formula, std::bit_cast<double>(x_bits), std::bit_cast<double>(y_bits));
    Formula_Cache& cache = Cache;
    const char separator = Decimal_Separator();
    if (__builtin_expect(!cache.Holds(formula, separator), 0)) cache.Fill(formula, separator);
    if (__builtin_expect(cache.compiled.Modelled() && cache.compiled.Set_Variables_Of_Bits(x_bits, y_bits), 1))
        return cache.compiled.Run();
    return Func_Value_By_Text(formula, std::bit_cast<double>(x_bits), std::bit_cast<double>(y_bits));
}
}  // namespace

Extended Func_Value_Of_Bits(const std::string& formula, std::uint64_t x_bits, std::uint64_t y_bits) {
    return Value_Of_Bits(formula, x_bits, y_bits);
}

Extended Func_Value(const std::string& formula, double x, double y) {
    return Value_Of_Bits(formula, std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(y));
}
