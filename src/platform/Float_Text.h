#pragma once

// The number text of FloatToStr, written without allocating: the hot path
// that substitutes x and y into every formula evaluation.

#include "platform/Extended.h"

// General format with 15 significant digits, correctly rounded, the decimal
// separator as the point, written into out (at least Float_Text_Capacity
// chars, not NUL-terminated); returns its length.
inline constexpr int Float_Text_Capacity = 32;
int Float_To_Chars(Extended value, char* out);

// The same text for a double (whose widening to extended is exact): the same
// result as Float_To_Chars(Extended(value), out), without the trip through
// the FPU that the extended argument costs.
int Double_To_Chars(double value, char* out);
