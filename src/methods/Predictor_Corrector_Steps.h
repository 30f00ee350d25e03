#pragma once

// Predictor-corrector steps on the Adams formulas, order 2 and 3, constant
// and automatic, and their starts, written once over the state
// (methods/State.h): the single equation's routines
// (methods/Predictor_Corrector.h) are their instantiation on Extended. The
// explicit formula predicts, the implicit one of the same order corrects
// once. The difference of the two estimates the error of the automatic step
// and corrects the last value of a run.

#include <cstddef>

#include "methods/Multistep.h"
#include "methods/State.h"
#include "methods/Step_Rules.h"

namespace stepper {

namespace pk_detail {

template <class S>
struct Prediction {
    S ypred, ycorr;
};

// Divisors of the error estimate: order 2 and order 3.
constexpr int D2 = 6;
constexpr int D3 = 10;

template <class S, class Rhs>
[[gnu::always_inline]] inline Prediction<S> Predict_Correct2(const Multistep_History<S>& hist,
                                                             const Rhs& f, Extended x,
                                                             const multistep::History_F2<S>& fh,
                                                             long double h) {
    using T = State_Traits<S>;
    const S& yB = hist.yB;
    Prediction<S> p;
    p.ypred = multistep::Adams2_Y(yB, fh.fA, fh.fB, h);
    const S fP = F_At(f, x, p.ypred);
    for (std::size_t i = 0; i < T::Size; ++i)
        T::At(p.ycorr, i) = Overflow_Checked(
            T::At(yB, i).Value() + (T::At(fh.fB, i).Value() + T::At(fP, i).Value()) * (h / 2));
    return p;
}

template <class S, class Rhs>
[[gnu::always_inline]] inline Prediction<S> Predict_Correct3(const Multistep_History<S>& hist,
                                                             const Rhs& f, Extended x,
                                                             const multistep::History_F3<S>& fh,
                                                             long double h) {
    using T = State_Traits<S>;
    const S& yC = hist.yC;
    Prediction<S> p;
    p.ypred = multistep::Adams3_Y(yC, fh.fA, fh.fB, fh.fC, h);
    const S fP = F_At(f, x, p.ypred);
    for (std::size_t i = 0; i < T::Size; ++i)
        T::At(p.ycorr, i) = Overflow_Checked(
            T::At(yC, i).Value() +
            ((8 * T::At(fh.fC, i).Value() + 5 * T::At(fP, i).Value()) - T::At(fh.fB, i).Value()) *
                (h / 12));
    return p;
}

template <class S>
inline bool Rejected(const Prediction<S>& p, int D, double eps) {
    return Largest_Difference(p.ycorr, p.ypred) / D >= Extended(eps);
}

// The history keeps the corrected value; only the caller's y of the last
// point gets the final correction.
template <class S>
inline bool Finish(const Prediction<S>& p, int D, Extended x, S& y, double& h, double Xn,
                   double eps) {
    using T = State_Traits<S>;
    y = p.ycorr;
    if (step_rules::Tolerant_End(x, h, Xn, eps)) return true;
    S y_last;
    for (std::size_t i = 0; i < T::Size; ++i)
        T::At(y_last, i) = T::At(y, i) - (T::At(p.ycorr, i) - T::At(p.ypred, i)) / D;
    y = y_last;
    return false;
}

}  // namespace pk_detail

template <class S, class Rhs>
inline void PK2_Start_Of(const Rhs& f, Multistep_History<S>& hist, Extended& x, S& y, double h) {
    multistep::Start2(hist, f, x, y, h);
}

// The same start as the Adams method's; the point after the first step is B.
template <class S, class Rhs>
inline void PK3_Start_Of(const Rhs& f, Multistep_History<S>& hist, Extended& x1, S& y1, Extended& x,
                         S& y, double h) {
    multistep::Start3(hist, f, x, y, h);
    x1 = hist.xB;
    y1 = hist.yB;
}

template <class S, class Rhs>
[[gnu::always_inline]] inline bool PK2_Step_Of(const Rhs& f, Multistep_History<S>& hist,
                                               Extended& x, S& y, double& h, double Xn,
                                               double eps) {
    x = x + h;
    const auto p = pk_detail::Predict_Correct2(hist, f, x, multistep::F_Of_History2(hist, f), h);
    multistep::Shift2(hist, x, p.ycorr);
    return pk_detail::Finish(p, pk_detail::D2, x, y, h, Xn, eps);
}

template <class S, class Rhs>
[[gnu::always_inline]] inline bool PK3_Step_Of(const Rhs& f, Multistep_History<S>& hist,
                                               Extended& x, S& y, double& h, double Xn,
                                               double eps) {
    x = x + h;
    const auto p = pk_detail::Predict_Correct3(hist, f, x, multistep::F_Of_History3(hist, f), h);
    multistep::Shift3(hist, x, p.ycorr);
    return pk_detail::Finish(p, pk_detail::D3, x, y, h, Xn, eps);
}

// The automatic routines halve the step until the estimate falls below eps;
// every try starts again from the entry point, and the next call starts from
// the entry step. One routine for both orders: the order picks the formulas.
template <int Order, class S, class Rhs>
inline bool PK_Auto_Step_Of(const Rhs& f, Multistep_History<S>& hist, Extended& x, S& y,
                            double& h, double Xn, double eps) {
    static_assert(Order == 2 || Order == 3);
    constexpr int d = Order == 2 ? pk_detail::D2 : pk_detail::D3;
    const double hs = h;
    const Extended xs = x;
    x = xs + h;  // a failure at the history points leaves x at the first try
    const auto fh = [&] {
        if constexpr (Order == 2) return multistep::F_Of_History2(hist, f);
        else return multistep::F_Of_History3(hist, f);
    }();
    pk_detail::Prediction<S> p;
    for (;;) {
        x = xs + h;
        if constexpr (Order == 2) p = pk_detail::Predict_Correct2(hist, f, x, fh, h);
        else p = pk_detail::Predict_Correct3(hist, f, x, fh, h);
        h = step_rules::Halved(h);
        if (!pk_detail::Rejected(p, d, eps)) break;
    }
    h = hs;
    if constexpr (Order == 2) multistep::Shift2(hist, x, p.ycorr);
    else multistep::Shift3(hist, x, p.ycorr);
    return pk_detail::Finish(p, d, x, y, h, Xn, eps);
}

template <class S, class Rhs>
inline bool PK2_Auto_Step_Of(const Rhs& f, Multistep_History<S>& hist, Extended& x, S& y, double& h,
                             double Xn, double eps) {
    return PK_Auto_Step_Of<2>(f, hist, x, y, h, Xn, eps);
}

template <class S, class Rhs>
inline bool PK3_Auto_Step_Of(const Rhs& f, Multistep_History<S>& hist, Extended& x, S& y, double& h,
                             double Xn, double eps) {
    return PK_Auto_Step_Of<3>(f, hist, x, y, h, Xn, eps);
}

}  // namespace stepper
