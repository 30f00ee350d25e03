#pragma once

// Pieces shared by the Adams and the predictor-corrector routines, written
// once over the state (methods/State.h): the explicit Adams formulas, f at
// the history points, the history shift and the Runge-Kutta steps of the
// start. Each formula is computed in long double in the order written and
// checked once (Overflow_Checked).

#include <cstddef>

#include "methods/Adams.h"
#include "methods/Runge_Kutta_Steps.h"
#include "methods/State.h"
#include "methods/Step_Rules.h"

namespace multistep {

using stepper::Multistep_History;
using stepper::State_Traits;

template <class S>
[[gnu::always_inline]] inline S Adams2_Y(const S& yB, const S& fA, const S& fB, long double h) {
    using T = State_Traits<S>;
    S y;
    for (std::size_t i = 0; i < T::Size; ++i)
        T::At(y, i) = Overflow_Checked(T::At(yB, i).Value() +
                                       (3 * T::At(fB, i).Value() - T::At(fA, i).Value()) * (h / 2));
    return y;
}

template <class S>
[[gnu::always_inline]] inline S Adams3_Y(const S& yC, const S& fA, const S& fB, const S& fC,
                                         long double h) {
    using T = State_Traits<S>;
    S y;
    for (std::size_t i = 0; i < T::Size; ++i)
        T::At(y, i) = Overflow_Checked(
            T::At(yC, i).Value() +
            ((23 * T::At(fC, i).Value() - 16 * T::At(fB, i).Value()) + 5 * T::At(fA, i).Value()) *
                (h / 12));
    return y;
}

// f at the history points, evaluated once per call: the points do not move
// within a call.
template <class S>
struct History_F2 {
    S fA, fB;
};
template <class S>
struct History_F3 {
    S fA, fB, fC;
};

template <class S, class Rhs>
[[gnu::always_inline]] inline History_F2<S> F_Of_History2(const Multistep_History<S>& s,
                                                          const Rhs& f) {
    History_F2<S> r;
    r.fA = stepper::F_At(f, s.xA, s.yA);
    r.fB = stepper::F_At(f, s.xB, s.yB);
    return r;
}

template <class S, class Rhs>
[[gnu::always_inline]] inline History_F3<S> F_Of_History3(const Multistep_History<S>& s,
                                                          const Rhs& f) {
    History_F3<S> r;
    r.fA = stepper::F_At(f, s.xA, s.yA);
    r.fB = stepper::F_At(f, s.xB, s.yB);
    r.fC = stepper::F_At(f, s.xC, s.yC);
    return r;
}

template <class S>
inline void Shift2(Multistep_History<S>& s, Extended x, const S& y) {
    s.xA = s.xB;
    s.yA = s.yB;
    s.xB = x;
    s.yB = y;
}

template <class S>
inline void Shift3(Multistep_History<S>& s, Extended x, const S& y) {
    s.xA = s.xB;
    s.yA = s.yB;
    s.xB = s.xC;
    s.yB = s.yC;
    s.xC = x;
    s.yC = y;
}

// One order-2 Runge-Kutta step of the full length h: its end point lies
// `steps_ahead` steps beyond x, so that the end-of-interval rule does not
// shorten it. The step is a copy; the flag does not matter here. The start
// hands its points on by `handed`, its own.
template <class S, class Rhs>
inline void Start_Step(const Rhs& f, typename State_Traits<S>::Handed& handed, Extended& x, S& y,
                       double h, int steps_ahead) {
    S k1, k2;
    double step = h;
    const double end = To_Double(x + steps_ahead * Extended(h));
    stepper::RK2_Step_Of<S>(f, handed, k1, k2, x, y, step, end);
}

// The starts of both multistep methods: A at (x, y), then one Runge-Kutta step
// to B (order 2), or two steps to B and C (order 3); B is also the point an
// order-3 start passes on the way.
template <class S, class Rhs>
inline void Start2(Multistep_History<S>& s, const Rhs& f, Extended& x, S& y, double h) {
    typename State_Traits<S>::Handed handed;
    s.xA = x;
    s.yA = y;
    Start_Step<S>(f, handed, x, y, h, 2);
    s.xB = x;
    s.yB = y;
}

template <class S, class Rhs>
inline void Start3(Multistep_History<S>& s, const Rhs& f, Extended& x, S& y, double h) {
    typename State_Traits<S>::Handed handed;
    s.xA = x;
    s.yA = y;
    Start_Step<S>(f, handed, x, y, h, 4);
    s.xB = x;
    s.yB = y;
    Start_Step<S>(f, handed, x, y, h, 4);
    s.xC = x;
    s.yC = y;
}

}  // namespace multistep
