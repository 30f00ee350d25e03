#pragma once

// Pieces shared by the step routines: f at an extended point, a point handed
// from one step to the next with its doubles, and the two end-of-interval
// rules.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "formula/Func_Value.h"
#include "platform/Extended.h"

namespace step_rules {

// f at an extended point: both coordinates go into Func_Value as doubles
// (as their bit patterns, which is the same and a little quicker).
inline Extended F_At(const std::string& F, Extended x, Extended y) {
    return Func_Value_Of_Bits(F, To_Double_Bits(x), To_Double_Bits(y));
}

// A coordinate handed from one step to the next. The step that computes it
// also rounds it to the double f takes and keeps that beside the 80 bits it
// stored; the next step, given those same 80 bits (the caller's variable as
// the step left it), takes the double as it is, with no 80-bit load (slow)
// and no rounding. Any other value is rounded as F_At does. The first
// state holds +0, whose double is +0.
class Handed_Coordinate {
public:
    // The bits of To_Double(v), with its check.
    std::uint64_t Double_Bits_Of(const Extended& v) const {
        std::uint64_t low;
        std::uint16_t high;
        std::memcpy(&low, &v, sizeof low);
        std::memcpy(&high, reinterpret_cast<const unsigned char*>(&v) + sizeof low, sizeof high);
        if (__builtin_expect(((low ^ low_) | static_cast<std::uint16_t>(high ^ high_)) != 0, 0))
            return To_Double_Bits(v);
        constexpr std::uint64_t Exponent = 0x7ffull << 52;
        if (__builtin_expect((bits_ & Exponent) == Exponent, 0)) return To_Double_Bits(v);  // raises
        return bits_;
    }

    // stored holds value, as the step has just written it.
    void Keep(const Extended& stored, Extended value) {
        bits_ = std::bit_cast<std::uint64_t>(static_cast<double>(value.Value()));
        std::memcpy(&low_, &stored, sizeof low_);
        std::memcpy(&high_, reinterpret_cast<const unsigned char*>(&stored) + sizeof low_, sizeof high_);
    }

private:
    std::uint64_t low_ = 0;  // the 80 bits of the value
    std::uint16_t high_ = 0;
    std::uint64_t bits_ = 0;  // its double's, unchecked
};

struct Handed_Point {
    Handed_Coordinate x;
    Handed_Coordinate y;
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
