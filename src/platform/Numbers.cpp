/*
 * Converts between text and extended values using one shared separator, which both directions read
 * at call time, so changing it affects every later conversion.
 */
#include "platform/Numbers.h"

#include "platform/Decimal_Reader.h"
#include "platform/Float_Text.h"

using numbers_detail::Separator;

namespace {
[[noreturn]] void Not_A_Number(const std::string& text) {
    throw EConvertError("'" + text + "' is not a valid floating point value");
}
}  // namespace

void Set_Decimal_Separator(char separator) { Separator = separator; }

Extended StrToFloat(const std::string& text) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end && *p == ' ') ++p;
    Decimal_Parts parts;
    p = Scan_Decimal(p, Bounded_Text{end}, Decimal_Points{Separator, Separator}, parts);
    // Either flag suffices, so a point without digits is not refused by this test.
    if (p == nullptr || !(parts.has_digits || parts.has_point)) Not_A_Number(text);
    while (p != end && *p == ' ') ++p;
    if (p != end) Not_A_Number(text);
    const long double value = Decimal_Value(parts);
    // A finite text too large for extended shows up only here, as infinity.
    if (__builtin_isinf(value)) Not_A_Number(text);
    return value;
}

std::string FloatToStr(Extended value) {
    char text[Float_Text_Capacity];
    // The explicit length is needed because the buffer has no terminating NUL.
    return std::string(text, static_cast<std::size_t>(Float_To_Chars(value, text)));
}
