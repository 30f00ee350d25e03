#pragma once

// Substitution of the variables into a formula text: x and y, or the
// letters of a table of variables (formula/Variables.h).

#include <span>
#include <string>

#include "formula/Variables.h"
#include "platform/Extended.h"

// Replaces every standalone occurrence of letter (a lower-case x or y whose
// nearest non-blank neighbours are neither letters, digits, '_', '.', the
// decimal separator nor '$') by the text of value; a negative value is put in
// parentheses.
void Replace_Var(const std::string& text, char letter, std::string& result, Extended value);

// letter1 := value1, then letter2 := value2, then Formula_Value.
Extended Formula_XY(const std::string& formula, char letter1, char letter2, Extended value1,
                    Extended value2);

// The same for the variables of a table: each row's letter := the value of
// its slot, in the order of the rows, then Formula_Value. Formula_XY(f, 'x',
// 'y', x, y) is this with Equation_Variables and {x, y}.
Extended Formula_Of_Variables(const std::string& formula, const Variable_Table& variables,
                              std::span<const Extended> values);

// Evaluates a text without variables with a fresh TRxMathParser.
Extended Formula_Value(const std::string& text);
