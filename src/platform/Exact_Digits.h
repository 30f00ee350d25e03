#pragma once

// The exact decimal digits of a long double, rounded to a given count by the
// C library's formatter (round to nearest, ties to even). The slow, sure way
// that the fast number texts fall back on, and the first rounding of the
// result tables' number format.

#include <cstdint>

// |value| (finite, not zero) = d1.d2...dcount x 10^exponent after rounding to
// count significant digits (1..36); digits gets count values 0..9, d1 > 0.
void Exact_Decimal_Digits(long double value, int count, std::uint8_t* digits, int& exponent);
