#pragma once

// The explicit Adams steps of order 2 and 3, constant and automatic, and
// their starts, written once over the state (methods/State.h): the single
// equation's routines (methods/Adams.h) are their instantiation on Extended.

#include "methods/Multistep.h"
#include "methods/State.h"
#include "methods/Step_Rules.h"

namespace stepper {

namespace adams_detail {

// The automatic step compares the step with one of half the length from the
// same points; it keeps h where they differ by eps or more and doubles it
// otherwise, so it never makes the step smaller.
template <class S>
inline void Grow_Step(const S& y, const S& y_half, double& h, double eps) {
    h = step_rules::Times(h, Largest_Difference(y_half, y) >= Extended(eps) ? 2 : 4);
}

}  // namespace adams_detail

template <class S, class Rhs>
inline void Adams2_Start_Of(const Rhs& f, Multistep_History<S>& hist, Extended& x, S& y, double h,
                            S& fxy) {
    multistep::Start2(hist, f, x, y, h);
    fxy = F_At(f, x, y);
}

template <class S, class Rhs>
inline void Adams3_Start_Of(const Rhs& f, Multistep_History<S>& hist, Extended& x, S& y, double h) {
    multistep::Start3(hist, f, x, y, h);
}

template <class S, class Rhs>
[[gnu::always_inline]] inline bool Adams2_Step_Of(const Rhs& f, Multistep_History<S>& hist,
                                                  Extended& x, S& y, double& h, S& fxy, double Xn,
                                                  double eps) {
    x = x + h;
    const auto fh = multistep::F_Of_History2(hist, f);
    y = multistep::Adams2_Y(hist.yB, fh.fA, fh.fB, h);
    multistep::Shift2(hist, x, y);
    fxy = F_At(f, x, y);
    return step_rules::Tolerant_End(x, h, Xn, eps);
}

template <class S, class Rhs>
[[gnu::always_inline]] inline bool Adams3_Step_Of(const Rhs& f, Multistep_History<S>& hist,
                                                  Extended& x, S& y, double& h, S& fxy, double Xn,
                                                  double eps) {
    x = x + h;
    const auto fh = multistep::F_Of_History3(hist, f);
    y = multistep::Adams3_Y(hist.yC, fh.fA, fh.fB, fh.fC, h);
    multistep::Shift3(hist, x, y);
    fxy = F_At(f, x, y);
    return step_rules::Tolerant_End(x, h, Xn, eps);
}

template <class S, class Rhs>
[[gnu::always_inline]] inline bool Adams2_Auto_Step_Of(const Rhs& f, Multistep_History<S>& hist,
                                                       Extended& x, S& y, double& h, S& fxy,
                                                       double Xn, double eps) {
    x = x + h;
    const auto fh = multistep::F_Of_History2(hist, f);
    y = multistep::Adams2_Y(hist.yB, fh.fA, fh.fB, h);
    h = step_rules::Halved(h);
    const S y_half = multistep::Adams2_Y(hist.yB, fh.fA, fh.fB, h);
    adams_detail::Grow_Step(y, y_half, h, eps);
    multistep::Shift2(hist, x, y);
    fxy = F_At(f, x, y);
    return step_rules::Tolerant_End(x, h, Xn, eps);
}

template <class S, class Rhs>
[[gnu::always_inline]] inline bool Adams3_Auto_Step_Of(const Rhs& f, Multistep_History<S>& hist,
                                                       Extended& x, S& y, double& h, S& fxy,
                                                       double Xn, double eps) {
    x = x + h;
    const auto fh = multistep::F_Of_History3(hist, f);
    y = multistep::Adams3_Y(hist.yC, fh.fA, fh.fB, fh.fC, h);
    h = step_rules::Halved(h);
    const S y_half = multistep::Adams3_Y(hist.yC, fh.fA, fh.fB, fh.fC, h);
    adams_detail::Grow_Step(y, y_half, h, eps);
    multistep::Shift3(hist, x, y);
    fxy = F_At(f, x, y);
    return step_rules::Tolerant_End(x, h, Xn, eps);
}

}  // namespace stepper
