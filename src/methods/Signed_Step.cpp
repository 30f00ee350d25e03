#include "methods/Signed_Step.h"

#include <limits>

#include "methods/Mathematics.h"

bool RK3_Signed_Auto_Step(const std::string& F, Extended& k1, Extended& k2, Extended& k3,
                          Extended& x, Extended& y, double& h, double Xn, double eps) {
    if (h > 0) return RK3_Auto_Step(F, k1, k2, k3, x, y, h, Xn, eps);

    // An end above every x: its rule neither shortens a negative h nor ends.
    constexpr double Never = std::numeric_limits<double>::max();
    RK3_Auto_Step(F, k1, k2, k3, x, y, h, Never, eps);
    const Extended rest = Extended(Xn) - x;
    if (rest > Extended(h)) h = To_Double(rest);
    return x > Extended(Xn);
}
