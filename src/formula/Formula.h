#pragma once

// Substitution of the variables x and y into a formula text.

#include <string>

#include "platform/Extended.h"

// Replaces every standalone occurrence of letter (a lower-case x or y whose
// nearest non-blank neighbours are neither letters, digits, '_', '.', the
// decimal separator nor '$') by the text of value; a negative value is put in
// parentheses.
void Replace_Var(const std::string& text, char letter, std::string& result, Extended value);

// letter1 := value1, then letter2 := value2, then Formula_Value.
Extended Formula_XY(const std::string& formula, char letter1, char letter2, Extended value1,
                    Extended value2);

// Evaluates a text without variables with a fresh TRxMathParser.
Extended Formula_Value(const std::string& text);
