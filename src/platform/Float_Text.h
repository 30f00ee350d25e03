#pragma once

// The number text of FloatToStr, written without allocating: the hot path
// that substitutes x and y into every formula evaluation.

#include <bit>
#include <cstdint>

#include "platform/Extended.h"
#include "platform/Fifteen_Digits.h"

// General format with 15 significant digits, correctly rounded, the decimal
// separator as the point, written into out (at least Float_Text_Capacity
// chars, not NUL-terminated); returns its length.
inline constexpr int Float_Text_Capacity = 32;
int Float_To_Chars(Extended value, char* out);

// The same text for a double (whose widening to extended is exact): the same
// result as Float_To_Chars(Extended(value), out), without the trip through
// the FPU that the extended argument costs.
int Double_To_Chars(double value, char* out);

bool Other_Fifteen_Digit_Step(double value, double& step);

// The value that reading the FloatToStr text of value gives back: value
// rounded to 15 significant digits, as the nearest extended; either zero gives
// +0. A value that is not finite has no number text and comes back unchanged.
long double Fifteen_Digit_Value(double value);

// The same value computed without the text, when that is sure: false when the
// value lies too near a half-way point of the 15-digit rounding or of the
// rounding to extended, is not finite or lies below 2^-959 (see
// platform/Fifteen_Digits.h).
bool Fast_Fifteen_Digit_Value(double value, long double& result);

// The same value as value + step, the sum of two doubles taken in extended,
// exactly: by the fast way or from the text. False for a value that is not
// finite, and for the tiny ones (below about 2^-1011) where no double step
// makes the sum. Inline, for the variables of the compiled formulas; what the
// fast way does not take goes to Other_Fifteen_Digit_Step.
inline bool Fifteen_Digit_Step(double value, double& step) {
    if (__builtin_expect(Fast_Fifteen_Digit_Step(value, step), 1)) return true;
    return Other_Fifteen_Digit_Step(value, step);
}

// The same for the double whose bit pattern is bits.
inline bool Fifteen_Digit_Step_Of_Bits(std::uint64_t bits, double& step) {
    if (__builtin_expect(Fast_Fifteen_Digit_Step_Of_Bits(bits, step), 1)) return true;
    return Other_Fifteen_Digit_Step(std::bit_cast<double>(bits), step);
}
