#pragma once

// The improved Euler step written once over the state (methods/State.h): the
// single equation's Eiler_Step is its instantiation on Extended. As the
// Runge-Kutta steps (methods/Runge_Kutta_Steps.h), it takes the entry
// point's doubles as the last step handed them on, and checks each new y
// once (Overflow_Checked) with the operations in the order written.

#include <cstddef>
#include <cstdint>

#include "methods/State.h"
#include "methods/Step_Rules.h"
#include "platform/Extended.h"

namespace stepper {

// An Euler step predicts, the trapezoidal rule corrects count times. x moves
// before f is evaluated; y takes each pass's value whole.
template <class S, class Rhs>
[[gnu::always_inline]] inline bool Eiler_Step_Of(const Rhs& f,
                                                 typename State_Traits<S>::Handed& handed,
                                                 Extended& x, S& y, double& h, double Xn,
                                                 double eps, std::uint8_t count) {
    using T = State_Traits<S>;
    const Extended xs = x;
    const S ys = y;
    const Extended x_new = xs + h;
    x = x_new;
    // f at the entry point is the same in every pass.
    const S f0 = f(handed.x.Double_Bits_Of(xs), Handed_Bits_Of<S>(handed, ys));
    handed.x.Keep(x, x_new);
    S y_new;
    for (std::size_t i = 0; i < T::Size; ++i)
        T::At(y_new, i) = Overflow_Checked(T::At(ys, i).Value() + T::At(f0, i).Value() * h);
    y = y_new;
    for (unsigned pass = 0; pass < count; ++pass) {
        const S fy = F_At(f, x, y);
        for (std::size_t i = 0; i < T::Size; ++i)
            T::At(y_new, i) = Overflow_Checked(
                T::At(ys, i).Value() + ((T::At(fy, i).Value() + T::At(f0, i).Value()) * h) / 2);
        y = y_new;
    }
    for (std::size_t i = 0; i < T::Size; ++i) T::Handed_Y(handed, i).Keep(T::At(y, i), T::At(y, i));
    return step_rules::Tolerant_End(x, h, Xn, eps);
}

}  // namespace stepper
