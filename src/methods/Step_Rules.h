#pragma once

// Pieces shared by the step routines: f at an extended point and the two
// end-of-interval rules (the point handed from one step to the next with its
// doubles is in methods/Handed_Point.h).

#include <array>
#include <cstdint>
#include <string>

#include "formula/Func_Value.h"
#include "methods/Handed_Point.h"
#include "platform/Extended.h"

namespace step_rules {

// f at an extended point: both coordinates go into Func_Value as doubles
// (as their bit patterns, which is the same and a little quicker).
inline Extended F_At(const std::string& F, Extended x, Extended y) {
    return Func_Value_Of_Bits(F, To_Double_Bits(x), To_Double_Bits(y));
}

// The formula as the f of a single equation's state (methods/State.h): the
// point's doubles as their bits into Func_Value_Of_Bits.
struct Formula_F {
    const std::string& F;

    Extended operator()(std::uint64_t x_bits, const std::array<std::uint64_t, 1>& y_bits) const {
        return Func_Value_Of_Bits(F, x_bits, y_bits[0]);
    }
};

// Shortens h to end on Xn; Xn - x equal to h leaves it as it is.
inline void Shorten_At_End(Extended x, double& h, double Xn) {
    const Extended rest = Extended(Xn) - x;
    if (rest < Extended(h)) h = To_Double(rest);
}

// Runge-Kutta: the run ends once x reaches Xn.
inline bool One_Step_End(Extended x, double& h, double Xn) {
    Shorten_At_End(x, h, Xn);
    return x < Extended(Xn);
}

// Multistep and Euler: the run also ends when x lies within eps/100 of Xn.
inline bool Tolerant_End(Extended x, double& h, double Xn, double eps) {
    Shorten_At_End(x, h, Xn);
    return x < Extended(Xn) && Extended(Xn) - x > Extended(eps) / 100;
}

inline double Halved(double h) { return To_Double(Extended(h) / 2); }
inline double Times(double h, int factor) { return To_Double(Extended(factor) * Extended(h)); }

}  // namespace step_rules
