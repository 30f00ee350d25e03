// Power tells an integral exponent from the others by its own means (no
// truncation, no switch of the FPU control word): it must take the repeated
// squaring for exactly the integral exponents up to 2147483647 and the
// exponential way for every other, with the same products in the same order.
// Both ways are written out here plainly and compared bit for bit.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "platform/Extended.h"

namespace {

// The value (or 0 and raised = true on any fault) of a computation.
template <class Compute>
long double Value_Or_Fault(Compute compute, bool& raised) {
    raised = false;
    try {
        return static_cast<long double>(compute());
    } catch (const EMathError&) {
        raised = true;
        return 0;
    }
}

// The squaring way with the exponent as an integer, as Power documents it.
Extended Squaring_Power(Extended a, long double b) {
    auto n = static_cast<std::uint32_t>(fabsl(b));
    Extended r = 1.0L;
    Extended s = a;
    for (;;) {
        if (n & 1u) r = r * s;
        n >>= 1;
        if (n == 0) break;
        s = s * s;
    }
    return b < 0 ? Extended(1.0L) / r : r;
}

TEST(Power_Exponent, IntegralExponentsSquareAndOthersTakeTheExponential) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> base(-3, 3);
    for (int i = 0; i < 100000; ++i) {
        const long double a = random() % 4 == 0 ? static_cast<long double>(static_cast<int>(random() % 21) - 10)
                                               : static_cast<long double>(base(random));
        long double b;
        switch (random() % 5) {
            case 0: b = static_cast<long double>(random() % 2147483648ull); break;  // up to 2^31 - 1
            case 1: b = static_cast<long double>(random() % 300); break;
            case 2: b = static_cast<long double>(random() % 300) + 0.5L; break;  // halves: ties
            case 3: b = 2147483647.0L + static_cast<long double>(static_cast<int>(random() % 5) - 2); break;
            default: b = std::ldexp(static_cast<long double>(random() % 4096), -static_cast<int>(random() % 70));
        }
        if (random() % 2) b = -b;
        if (b == 0 || (a == 0 && b > 0)) continue;  // answered before either way
        const bool integral = fabsl(b) <= 2147483647.0L && b == truncl(b);
        bool want_raised;
        bool got_raised;
        const long double want = Value_Or_Fault(
            [&] { return integral ? Squaring_Power(a, b) : Exp(Extended(b) * Ln(a)); }, want_raised);
        const long double got = Value_Or_Fault([&] { return Power(a, b); }, got_raised);
        ASSERT_EQ(got_raised, want_raised) << a << " ^ " << b;
        if (!want_raised) {
            ASSERT_EQ(got, want) << a << " ^ " << b;
        }
    }
}

}  // namespace
