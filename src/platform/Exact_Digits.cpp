#include "platform/Exact_Digits.h"

#include <cmath>
#include <cstdio>

void Exact_Decimal_Digits(long double value, int count, std::uint8_t* digits, int& exponent) {
    char text[80];
    std::snprintf(text, sizeof text, "%.*Le", count - 1, fabsl(value));
    // The point between the first digit and the rest is the process locale's
    // (which the toolkit sets), so every non-digit before the 'e' is skipped.
    const char* p = text;
    int n = 0;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && n < count) digits[n++] = static_cast<std::uint8_t>(*p - '0');
    }
    while (n < count) digits[n++] = 0;
    int e = 0;
    bool negative = false;
    if (*p == 'e') {
        ++p;
        if (*p == '-' || *p == '+') negative = *p++ == '-';
        for (; *p >= '0' && *p <= '9'; ++p) e = e * 10 + (*p - '0');
    }
    exponent = negative ? -e : e;
}
