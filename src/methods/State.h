#pragma once

// The state a step advances: one extended value (the single equation) or a
// small array of them (a system), what the step formulas read of it, and f
// at a point of it. The step formulas (methods/Runge_Kutta_Steps.h) are
// templates over the state, so that a system is a new instantiation of the
// same formulas; the single equation's is the scalar Extended itself.
//
// f is a callable over the point's doubles, given as their bit patterns:
//   S f(std::uint64_t x_bits, const Point_Bits<S>& y_bits)
// every value reaches f rounded to double, as Func_Value takes it.

#include <array>
#include <cstddef>
#include <cstdint>

#include "methods/Handed_Point.h"
#include "platform/Extended.h"

namespace stepper {

// The state of a system of N equations.
template <std::size_t N>
struct State {
    Extended v[N];

    Extended& operator[](std::size_t i) { return v[i]; }
    const Extended& operator[](std::size_t i) const { return v[i]; }
};

template <class S>
struct State_Traits;

template <>
struct State_Traits<Extended> {
    static constexpr std::size_t Size = 1;
    using Handed = step_rules::Handed_Point;
    static Extended& At(Extended& s, std::size_t) { return s; }
    static const Extended& At(const Extended& s, std::size_t) { return s; }
    static step_rules::Handed_Coordinate& Handed_Y(Handed& h, std::size_t) { return h.y; }
};

template <std::size_t N>
struct State_Traits<State<N>> {
    static constexpr std::size_t Size = N;
    using Handed = step_rules::Handed_State<N>;
    static Extended& At(State<N>& s, std::size_t i) { return s[i]; }
    static const Extended& At(const State<N>& s, std::size_t i) { return s[i]; }
    static step_rules::Handed_Coordinate& Handed_Y(Handed& h, std::size_t i) { return h.y[i]; }
};

// The bit patterns of the doubles of a state's components, f's argument.
template <class S>
using Point_Bits = std::array<std::uint64_t, State_Traits<S>::Size>;

// The doubles of y, each with To_Double_Bits' check.
template <class S>
[[gnu::always_inline]] inline Point_Bits<S> Bits_Of(const S& y) {
    using T = State_Traits<S>;
    Point_Bits<S> bits;
    for (std::size_t i = 0; i < T::Size; ++i) bits[i] = To_Double_Bits(T::At(y, i));
    return bits;
}

// The doubles of y as the point handed on gives them (Handed_Coordinate).
template <class S>
[[gnu::always_inline]] inline Point_Bits<S> Handed_Bits_Of(typename State_Traits<S>::Handed& handed,
                                                           const S& y) {
    using T = State_Traits<S>;
    Point_Bits<S> bits;
    for (std::size_t i = 0; i < T::Size; ++i)
        bits[i] = T::Handed_Y(handed, i).Double_Bits_Of(T::At(y, i));
    return bits;
}

// f at an extended point, both coordinates rounded to double with their check.
template <class S, class Rhs>
[[gnu::always_inline]] inline S F_At(const Rhs& f, Extended x, const S& y) {
    return f(To_Double_Bits(x), Bits_Of(y));
}

// Writes the step's new point into the caller's x and y and keeps each
// coordinate with its double right after it is stored, so that nothing the
// step writes later can change the 80 bits it was kept with.
template <class S>
[[gnu::always_inline]] inline void Hand_On(typename State_Traits<S>::Handed& handed, Extended& x,
                                           S& y, Extended x_new, const S& y_new) {
    using T = State_Traits<S>;
    x = x_new;
    handed.x.Keep(x, x_new);
    for (std::size_t i = 0; i < T::Size; ++i) {
        T::At(y, i) = T::At(y_new, i);
        T::Handed_Y(handed, i).Keep(T::At(y, i), T::At(y_new, i));
    }
}

// The largest |a - b| over the components (the automatic steps' difference).
template <class S>
[[gnu::always_inline]] inline Extended Largest_Difference(const S& a, const S& b) {
    using T = State_Traits<S>;
    Extended d = Abs(T::At(a, 0) - T::At(b, 0));
    for (std::size_t i = 1; i < T::Size; ++i) {
        const Extended di = Abs(T::At(a, i) - T::At(b, i));
        if (di > d) d = di;
    }
    return d;
}

}  // namespace stepper
