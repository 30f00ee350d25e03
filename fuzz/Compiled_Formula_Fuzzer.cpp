// Fuzzes the compiled form of formulas against the text road: the first byte
// chooses how the next 16 make x and y (two raw doubles, or ordinary values,
// or values on and next to the 15-digit half-way points) and with which table
// of variables the text is compiled (the equation's, or one with the slots of
// x and y swapped), the rest is the formula. With each decimal separator the
// compiled program of the text, when it takes the text, must give what
// Formula_XY gives at (x, y) and at (-x, -y), bit for bit or error type and
// message alike. (Func_Value, which
// reads what the compiled form does not take as text, is fuzzed against
// Formula_XY by fuzz_func_value.)

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Fuzz_Outcome.h"
#include "formula/Compiled_Formula.h"
#include "formula/Formula.h"
#include "platform/Numbers.h"

namespace {

long Texts = 0;
long Not_Modelled = 0;

void Report() {
    std::fprintf(stderr, "compiled form: %ld texts, %ld of them (%.3f%%) left to the text road\n",
                 Texts, Not_Modelled, Texts ? 100.0 * static_cast<double>(Not_Modelled) / static_cast<double>(Texts) : 0.0);
}

// Two values from eight bytes each, in the way the mode byte chooses.
double Value(const std::uint8_t* bytes, int mode) {
    std::uint64_t bits;
    std::memcpy(&bits, bytes, sizeof bits);
    switch (mode) {
        case 1: {  // a few decimal places
            const auto n = static_cast<std::int32_t>(bits);
            return static_cast<double>(n) / static_cast<double>(1u << ((bits >> 32) & 15));
        }
        case 2: {  // 15 digits and a half: a tie, or a neighbour of one
            const double tie = static_cast<double>(100000000000000ull + bits % 900000000000000ull) + 0.5;
            const int steps = static_cast<int>((bits >> 56) & 3);
            double v = std::ldexp(tie, static_cast<int>((bits >> 50) & 63) - 80);
            for (int i = 0; i < steps; ++i) v = std::nextafter(v, 0.0);
            return (bits >> 63) != 0 ? -v : v;
        }
        case 3: {  // an ordinary magnitude, any digits
            const double m = static_cast<double>(bits >> 11) * 0x1p-53;
            return (bits & 1 ? -1 : 1) * std::pow(10.0, 40 * m - 20);
        }
        default: {
            double v;
            std::memcpy(&v, &bits, sizeof v);
            return v;
        }
    }
}

// The rows of the equation's variables the other way round: y in slot 0.
constexpr Variable_Entry Swapped_Rows[] = {{'y', 0}, {'x', 1}};
constexpr Variable_Table Swapped{Swapped_Rows};

void Compare(Compiled_Formula& compiled, bool swapped, const std::string& formula, double x, double y) {
    const fuzz::Outcome text = fuzz::Evaluate_Checked(
        [&] { return Formula_XY(formula, 'x', 'y', Extended(x), Extended(y)); });
    if (!compiled.Modelled()) return;
    if (swapped ? compiled.Set_Variable(0, y) && compiled.Set_Variable(1, x) : compiled.Set_Variables(x, y)) {
        const fuzz::Outcome program = fuzz::Evaluate_Checked([&] { return compiled.Run(); });
        if (!(program == text))
            fuzz::Finding("the compiled form differs from Formula_XY",
                          fuzz::Describe(program) + " vs " + fuzz::Describe(text));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 17) return 0;
    static const bool reported = std::atexit(Report) == 0;
    (void)reported;
    const int mode = data[0] & 3;
    const bool swapped = (data[0] & 4) != 0;
    const double x = Value(data + 1, mode);
    const double y = Value(data + 9, mode);
    if (!std::isfinite(x) || !std::isfinite(y)) return 0;
    const std::string formula(reinterpret_cast<const char*>(data) + 17, size - 17);

    static Compiled_Formula compiled;
    for (const char separator : {'.', ','}) {
        Set_Decimal_Separator(separator);
        compiled.Compile(formula, swapped ? Swapped : Equation_Variables);
        ++Texts;
        if (!compiled.Modelled()) ++Not_Modelled;
        Compare(compiled, swapped, formula, x, y);
        Compare(compiled, swapped, formula, -x, -y);
    }
    return 0;
}
