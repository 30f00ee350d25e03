/*
 * Evaluates a formula by rewriting its text: one pass per variable puts the number's text in place
 * of the letter, and a fresh parser reads the result.
 */
#include "formula/Formula.h"

#include "formula/Parsing.h"
#include "formula/Substitution.h"
#include "platform/Numbers.h"

void Replace_Var(const std::string& text, char letter, std::string& result, Extended value) {
    const Variable_Text number(letter, value);
    const char separator = Decimal_Separator();
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The neighbours are looked up in text, not in out, so numbers inserted earlier in this
        // pass cannot sway the test.
        if (text[i] == letter && Is_Standalone(text, i, separator))
            out.append(number.View());
        else
            out.push_back(text[i]);
    }
    // Set only after the loop, so result may be the same string as text.
    result = std::move(out);
}

Extended Formula_XY(const std::string& formula, char letter1, char letter2, Extended value1,
                    Extended value2) {
    std::string first;
    Replace_Var(formula, letter1, first, value1);
    std::string second;
    Replace_Var(first, letter2, second, value2);
    return Formula_Value(second);
}

Extended Formula_Of_Variables(const std::string& formula, const Variable_Table& variables,
                              std::span<const Extended> values) {
    std::string text = formula;
    for (int i = 0; i < variables.Count(); ++i) {
        const Variable_Entry& v = variables[i];
        std::string substituted;
        // Slot, not the row index, picks the value: values must reach past the highest slot used.
        Replace_Var(text, v.Name, substituted, values[static_cast<std::size_t>(v.Slot)]);
        text = std::move(substituted);
    }
    return Formula_Value(text);
}

Extended Formula_Value(const std::string& text) {
    TRxMathParser parser;
    return parser.Evaluate(text);
}
