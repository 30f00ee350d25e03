#pragma once

#include <string>

#include "platform/Extended.h"

// The general number format of the result and comparison tables: precision
// significant digits (clamped to 2..18), scientific form when the decimal
// exponent E > precision or E < -3, exponent padded with zeros to
// exponent_digits when that is at most 4. Uses the program's decimal separator.
std::string Number_Text(Extended value, int precision, int exponent_digits);
