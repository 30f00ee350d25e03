#pragma once

// The Runge-Kutta steps of order 2 (Heun) and 3, constant and automatic,
// written once over the state (methods/State.h): the single equation's
// routines (methods/Runge_Kutta.h) are their instantiation on Extended with
// f the formula, a system's on State<N> with its f.
//
// What makes a step fast is here, for every instantiation:
// - the point a step ends at goes on to the next with its doubles
//   (Handed_Coordinate), so that the next step's k1 takes them as they are;
// - each group of operations is computed in long double unchecked and checked
//   once: a stage's point by f's own check of its doubles (an overflow on the
//   way leaves an infinity or a NaN there, and To_Double_Bits raises
//   EOverflow, which is what the first faulty operation raises), a new y by
//   Overflow_Checked; the new x is the last stage's x + h, checked there.
//   The operations and their order are those of the formulas as written.
// - the routines are inline, and read the values again from the parameters
//   that hold them after each f, rather than from copies that the call would
//   make the compiler store and load as 80-bit values.
//
// A step that fails leaves the caller's point where it was (the automatic
// step: where its full step took it) and the k's it found before the fault.

#include <cstddef>

#include "methods/State.h"
#include "methods/Step_Rules.h"
#include "platform/Extended.h"

namespace stepper {

namespace rk_detail {

// The step s as a long double, read where it is used: s is the caller's h
// (a double) or the half step's, a reference, so that after f it is read
// again from where it is rather than kept in a copy that the call would make
// the compiler store and load as an 80-bit value.
template <class Step>
[[gnu::always_inline]] inline long double Long(const Step& s) {
    return static_cast<long double>(s);
}

// One order-2 step of length s from (x, y) with k1 = f(x, y) given: sets k2
// and returns the new y.
template <class S, class Rhs, class Step>
[[gnu::always_inline]] inline S Heun_Y(const Rhs& f, const Extended& x, const S& y, const Step& s,
                                       const S& k1, S& k2) {
    using T = State_Traits<S>;
    S y_stage;
    for (std::size_t i = 0; i < T::Size; ++i)
        T::At(y_stage, i) = T::At(y, i).Value() + T::At(k1, i).Value() * Long(s);
    k2 = F_At(f, Extended(x.Value() + Long(s)), y_stage);
    S y_new;
    for (std::size_t i = 0; i < T::Size; ++i)
        T::At(y_new, i) = Overflow_Checked(
            T::At(y, i).Value() + ((T::At(k1, i).Value() + T::At(k2, i).Value()) * Long(s)) / 2);
    return y_new;
}

// One order-3 step of length s from (x, y) with k1 = f(x, y) given: sets k2,
// k3 and returns the new y.
template <class S, class Rhs, class Step>
[[gnu::always_inline]] inline S RK3_Y(const Rhs& f, const Extended& x, const S& y, const Step& s,
                                      const S& k1, S& k2, S& k3) {
    using T = State_Traits<S>;
    S y_stage;
    for (std::size_t i = 0; i < T::Size; ++i)
        T::At(y_stage, i) = T::At(y, i).Value() + (T::At(k1, i).Value() * Long(s)) / 2;
    k2 = F_At(f, Extended(x.Value() + Long(s) / 2), y_stage);
    for (std::size_t i = 0; i < T::Size; ++i)
        T::At(y_stage, i) = (T::At(y, i).Value() - T::At(k1, i).Value() * Long(s)) +
                            (2 * Long(s)) * T::At(k2, i).Value();
    k3 = F_At(f, Extended(x.Value() + Long(s)), y_stage);
    S y_new;
    for (std::size_t i = 0; i < T::Size; ++i)
        T::At(y_new, i) = Overflow_Checked(
            T::At(y, i).Value() +
            ((4 * T::At(k2, i).Value() + T::At(k1, i).Value()) + T::At(k3, i).Value()) *
                (Long(s) / 6));
    return y_new;
}

// The step-size rule of the automatic routines: d is the difference between
// the full step and the half step.
inline void Adapt_Step(Extended d, double& h, double eps) {
    if (d < Extended(eps) / 1000)
        h = step_rules::Times(h, 2);
    else if (d > Extended(eps) * 1000)
        h = step_rules::Halved(h);
}

}  // namespace rk_detail

template <class S, class Rhs>
[[gnu::always_inline]] inline bool RK2_Step_Of(const Rhs& f,
                                               typename State_Traits<S>::Handed& handed, S& k1,
                                               S& k2, Extended& x, S& y, double& h, double Xn) {
    k1 = f(handed.x.Double_Bits_Of(x), Handed_Bits_Of<S>(handed, y));
    const S y_new = rk_detail::Heun_Y(f, x, y, h, k1, k2);
    const Extended x_new = x.Value() + h;
    Hand_On<S>(handed, x, y, x_new, y_new);
    return step_rules::One_Step_End(x_new, h, Xn);
}

template <class S, class Rhs>
[[gnu::always_inline]] inline bool RK3_Step_Of(const Rhs& f,
                                               typename State_Traits<S>::Handed& handed, S& k1,
                                               S& k2, S& k3, Extended& x, S& y, double& h,
                                               double Xn) {
    k1 = f(handed.x.Double_Bits_Of(x), Handed_Bits_Of<S>(handed, y));
    const S y_new = rk_detail::RK3_Y(f, x, y, h, k1, k2, k3);
    const Extended x_new = x.Value() + h;
    Hand_On<S>(handed, x, y, x_new, y_new);
    return step_rules::One_Step_End(x_new, h, Xn);
}

// The automatic routines always accept the full step. Their k's are those of
// one step of half the length from the same point; its k1 is f at that same
// point, so the full step's k1 serves for both.
template <class S, class Rhs>
[[gnu::always_inline]] inline bool RK2_Auto_Step_Of(const Rhs& f,
                                                    typename State_Traits<S>::Handed& handed, S& k1,
                                                    S& k2, Extended& x, S& y, double& h, double Xn,
                                                    double eps) {
    const Extended xs = x;
    const S ys = y;
    const S f0 = f(handed.x.Double_Bits_Of(xs), Handed_Bits_Of<S>(handed, ys));
    S full_k2;
    const S y_full = rk_detail::Heun_Y(f, xs, ys, h, f0, full_k2);
    Hand_On<S>(handed, x, y, Extended(xs.Value() + h), y_full);

    const Extended g = Extended(h) / 2;
    k1 = f0;
    const S y_half = rk_detail::Heun_Y(f, xs, ys, g.Value(), k1, k2);
    rk_detail::Adapt_Step(Largest_Difference(y_half, y), h, eps);
    return step_rules::One_Step_End(x, h, Xn);
}

template <class S, class Rhs>
[[gnu::always_inline]] inline bool RK3_Auto_Step_Of(const Rhs& f,
                                                    typename State_Traits<S>::Handed& handed, S& k1,
                                                    S& k2, S& k3, Extended& x, S& y, double& h,
                                                    double Xn, double eps) {
    const Extended xs = x;
    const S ys = y;
    const S f0 = f(handed.x.Double_Bits_Of(xs), Handed_Bits_Of<S>(handed, ys));
    S full_k2, full_k3;
    const S y_full = rk_detail::RK3_Y(f, xs, ys, h, f0, full_k2, full_k3);
    Hand_On<S>(handed, x, y, Extended(xs.Value() + h), y_full);

    const Extended g = Extended(h) / 2;
    k1 = f0;
    const S y_half = rk_detail::RK3_Y(f, xs, ys, g.Value(), k1, k2, k3);
    rk_detail::Adapt_Step(Largest_Difference(y_half, y), h, eps);
    return step_rules::One_Step_End(x, h, Xn);
}

}  // namespace stepper
