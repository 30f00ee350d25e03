#pragma once

// Number conversions and texts with the program-wide decimal separator, the
// stand-ins for the run-time library's StrToFloat and FloatToStr. The readers
// and writers behind them are in Decimal_Reader.h and Float_Text.h.

#include <string>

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
// point: 0,0001  -2,5  123  1E-5  1,5E20  -2,25E-7  0. The text of
// Float_To_Chars (platform/Float_Text.h).
std::string FloatToStr(Extended value);
