#pragma once

// Helpers shared by the number conversion tests.

#include <locale.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Numbers.h"

// Sets the decimal separator for one test and puts the old one back.
class Separator_Guard {
public:
    explicit Separator_Guard(char separator) : saved_(Decimal_Separator()) {
        Set_Decimal_Separator(separator);
    }
    ~Separator_Guard() { Set_Decimal_Separator(saved_); }
    Separator_Guard(const Separator_Guard&) = delete;
    Separator_Guard& operator=(const Separator_Guard&) = delete;

private:
    char saved_;
};

#ifdef _WIN32
// Windows has no locale objects for strtold and printf; the test programs
// never leave the "C" locale they start in, so the plain calls read and
// write a '.' point.
inline long double Library_Value(const std::string& text) {
    return std::strtold(text.c_str(), nullptr);
}

inline long double Library_15_Digit_Value(long double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.14Le", v);
    return Library_Value(text);
}
#else
inline locale_t C_Locale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

// The C library's reading of a '.'-point text, as the reference.
inline long double Library_Value(const std::string& text) {
    return strtold_l(text.c_str(), nullptr, C_Locale());
}

// The C library's 15-digit scientific text of v, read back: the value that a
// correct 15-digit rounding of v stands for.
inline long double Library_15_Digit_Value(long double v) {
    char text[64];
    const locale_t old = uselocale(C_Locale());
    std::snprintf(text, sizeof text, "%.14Le", v);
    uselocale(old);
    return Library_Value(text);
}
#endif

// The same value in both representations, bit for bit (so -0 is not 0).
inline bool Same_Value(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}
