#pragma once

// A point handed from one step to the next with its doubles: what a
// Runge-Kutta step carries from one call to the next.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/Extended.h"

namespace step_rules {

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
        if (__builtin_expect((bits_ & Exponent) == Exponent, 0))
            return To_Double_Bits(v);  // raises
        return bits_;
    }

    // stored holds value, as the step has just written it.
    void Keep(const Extended& stored, Extended value) {
        bits_ = std::bit_cast<std::uint64_t>(static_cast<double>(value.Value()));
        std::memcpy(&low_, &stored, sizeof low_);
        std::memcpy(&high_, reinterpret_cast<const unsigned char*>(&stored) + sizeof low_,
                    sizeof high_);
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

// The same for the state of a system of N equations (methods/State.h).
template <std::size_t N>
struct Handed_State {
    Handed_Coordinate x;
    Handed_Coordinate y[N];
};

}  // namespace step_rules
