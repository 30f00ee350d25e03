// Fuzzes TRxMathParser::Evaluate: the input is the text, read once with each
// decimal separator. A text that holds neither '.' nor ',' must read the same
// with both, since the separator is the only thing that differs.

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
    }
    const bool no_separator = text.find_first_of(".,") == std::string::npos;
    if (no_separator && !(outcomes[0] == outcomes[1]))
        fuzz::Finding("the separator changed a text without one",
                      fuzz::Describe(outcomes[0]) + " vs " + fuzz::Describe(outcomes[1]));
    return 0;
}
