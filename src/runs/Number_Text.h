#pragma once

#include <string>
#include <vector>

#include "platform/Extended.h"

// The general number format of the result and comparison tables: precision
// significant digits (clamped to 2..18), scientific form when the decimal
// exponent E > precision or E < -3, exponent padded with zeros to
// exponent_digits when that is at most 4. Uses the program's decimal separator.
std::string Number_Text(Extended value, int precision, int exponent_digits);

// The exponents a column's numbers can have: those of the double range (x,
// which moves by steps that are doubles, 1E-324 .. 1,8E308: three digits), or
// those of the extended range (the values a method computes in extended
// arithmetic, which may go far beyond the double range: 3,6E-4951 .. 1,2E4932,
// four digits).
enum class Number_Range { Double, Extended };

// The widest texts Number_Text gives at this precision and these exponent
// digits for the values of the range, every digit written as '0': the
// scientific form with its sign and the range's widest exponent (wider when
// padded to more), and the widest plain forms. A column as wide as the widest
// of them shows every such number whole.
std::vector<std::string> Widest_Number_Texts(int precision, int exponent_digits,
                                             Number_Range range);
