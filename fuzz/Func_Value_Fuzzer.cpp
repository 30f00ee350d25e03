// Fuzzes Func_Value: the first 16 bytes are x and y (two doubles; an input
// whose x or y is not finite is skipped, since no run passes one), the rest is
// the formula. Func_Value builds the substituted text its own faster way, so it
// must agree exactly with the plain road, Formula_XY, in value or message,
// with each decimal separator.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "Fuzz_Outcome.h"
#include "formula/Formula.h"
#include "formula/Func_Value.h"
#include "platform/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double point[2];
    if (size < sizeof point) return 0;
    std::memcpy(point, data, sizeof point);
    const double x = point[0];
    const double y = point[1];
    if (!std::isfinite(x) || !std::isfinite(y)) return 0;
    const std::string formula(reinterpret_cast<const char*>(data) + sizeof point,
                              size - sizeof point);

    for (const char separator : {'.', ','}) {
        Set_Decimal_Separator(separator);
        const fuzz::Outcome fast =
            fuzz::Evaluate_Checked([&] { return Func_Value(formula, x, y); });
        const fuzz::Outcome plain = fuzz::Evaluate_Checked(
            [&] { return Formula_XY(formula, 'x', 'y', Extended(x), Extended(y)); });
        if (!(fast == plain))
            fuzz::Finding("Func_Value differs from Formula_XY",
                          fuzz::Describe(fast) + " vs " + fuzz::Describe(plain));
    }
    return 0;
}
