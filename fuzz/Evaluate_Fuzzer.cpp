// Fuzzes TRxMathParser::Evaluate: the input is the text, read once with each
// decimal separator. A text that holds neither '.' nor ',' must read the same
// with both, since the separator is the only thing that differs. And a text
// that StrToFloat takes as a number is that number as a formula too: both
// read numbers with the one decimal reader.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Fuzz_Outcome.h"
#include "platform/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::Outcome outcomes[2];
    const char separators[2] = {'.', ','};
    for (int k = 0; k < 2; ++k) {
        Set_Decimal_Separator(separators[k]);
        outcomes[k] = fuzz::Evaluate_Checked([&] {
            TRxMathParser parser;
            return parser.Evaluate(text);
        });
        bool is_number = true;
        long double number = 0;
        try {
            number = StrToFloat(text).Value();
        } catch (const EConvertError&) {
            is_number = false;
        }
        // A leading sign is read as 0 - number, so -0 reads as 0: equal, not the same bits.
        if (is_number && !(outcomes[k].Has_Value && outcomes[k].Value == number))
            fuzz::Finding("a number as a formula differs from StrToFloat",
                          fuzz::Describe(outcomes[k]) + " vs " +
                              fuzz::Describe({true, number, {}, {}}));
    }
    const bool no_separator = text.find_first_of(".,") == std::string::npos;
    if (no_separator && !(outcomes[0] == outcomes[1]))
        fuzz::Finding("the separator changed a text without one",
                      fuzz::Describe(outcomes[0]) + " vs " + fuzz::Describe(outcomes[1]));
    return 0;
}
