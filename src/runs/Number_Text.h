#pragma once

#include <string>
#include <vector>

#include "platform/Extended.h"

// The general number format of the result and comparison tables: precision
// significant digits (clamped to 2..18), scientific form when the decimal
// exponent E > precision or E < -3, exponent padded with zeros to
// exponent_digits when that is at most 4. Uses the program's decimal separator.
std::string Number_Text(Extended value, int precision, int exponent_digits);

// The widest texts Number_Text gives at this precision and these exponent
// digits for values of the double range, every digit written as '0': the
// scientific form with its sign and an exponent of three digits (more when
// padded to more), and the widest plain forms. A column as wide as the widest
// of them shows every such number whole; only values far outside the double
// range, which extended arithmetic can reach, have four-digit exponents.
std::vector<std::string> Widest_Number_Texts(int precision, int exponent_digits);
