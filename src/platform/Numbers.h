#pragma once

// Number conversions and texts with the program-wide decimal separator, the
// stand-ins for the run-time library's StrToFloat and FloatToStr.

#include <string>
#include <string_view>

#include "platform/Extended.h"

// The decimal separator DS: ',' or '.'. The program sets it from the user's
// locale at start-up; tests set it directly. Default '.'.
namespace numbers_detail {
inline char Separator = '.';
}
// Inline: every f(x, y) evaluation asks for it several times.
inline char Decimal_Separator() { return numbers_detail::Separator; }
void Set_Decimal_Separator(char separator);

// Text to number: blanks, an optional sign, digits with at most one DS (only DS
// is a decimal point), an optional exponent E/e with optional sign and digits,
// blanks. Correctly rounded to extended. Anything else, an empty text or a value
// beyond the extended range throws EConvertError
// "'<text>' is not a valid floating point value".
Extended StrToFloat(const std::string& text);

// General format with 15 significant digits, correctly rounded, DS as the
// point: 0,0001  -2,5  123  1E-5  1,5E20  -2,25E-7  0.
std::string FloatToStr(Extended value);

// The same text written into out (at least Float_Text_Capacity chars, not
// NUL-terminated); returns its length. Allocates nothing: for the hot path.
inline constexpr int Float_Text_Capacity = 32;
int Float_To_Chars(Extended value, char* out);

// The same text for a double (whose widening to extended is exact): the same
// result as Float_To_Chars(Extended(value), out), without the trip through
// the FPU that the extended argument costs.
int Double_To_Chars(double value, char* out);

// The value that reading the FloatToStr text of value gives back: value
// rounded to 15 significant digits, as the nearest extended; either zero gives
// +0. A value that is not finite has no number text and comes back unchanged.
long double Fifteen_Digit_Value(double value);

// The same value computed without the text, when that is sure: false when the
// value lies too near a half-way point of the 15-digit rounding or of the
// rounding to extended, or is not finite (see platform/Fifteen_Digits.h).
bool Fast_Fifteen_Digit_Value(double value, long double& result);

// Reads a decimal number text that uses '.' as the point: an optional sign,
// digits, optionally '.' and digits, optionally 'E' (or 'e') with an optional
// sign and at least one digit, and nothing else. On success stores the
// correctly rounded extended value and returns true; returns false when the
// text is not such a number. A value beyond the extended range throws EOverflow.
// Allocates nothing.
bool Decimal_To_Extended(std::string_view text, Extended& value);
