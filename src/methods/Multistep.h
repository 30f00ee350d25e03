#pragma once

// Pieces shared by the Adams and the predictor-corrector routines: the explicit
// Adams formulas, the history shift and the Runge-Kutta steps of the start.

#include <string>

#include "methods/Adams.h"
#include "methods/Runge_Kutta.h"
#include "methods/Step_Rules.h"

namespace multistep {

inline Extended Adams2_Y(Extended yB, Extended fA, Extended fB, Extended h) {
    return yB + (3 * fB - fA) * (h / 2);
}

inline Extended Adams3_Y(Extended yC, Extended fA, Extended fB, Extended fC, Extended h) {
    return yC + ((23 * fC - 16 * fB) + 5 * fA) * (h / 12);
}

// f at the history points, evaluated once per call: the points do not move
// within a call.
struct History_F2 {
    Extended fA, fB;
};
struct History_F3 {
    Extended fA, fB, fC;
};

inline History_F2 F_Of_History2(const TAdams_History& s, const std::string& F) {
    History_F2 f;
    f.fA = step_rules::F_At(F, s.xA, s.yA);
    f.fB = step_rules::F_At(F, s.xB, s.yB);
    return f;
}

inline History_F3 F_Of_History3(const TAdams_History& s, const std::string& F) {
    History_F3 f;
    f.fA = step_rules::F_At(F, s.xA, s.yA);
    f.fB = step_rules::F_At(F, s.xB, s.yB);
    f.fC = step_rules::F_At(F, s.xC, s.yC);
    return f;
}

inline void Shift2(TAdams_History& s, Extended x, Extended y) {
    s.xA = s.xB;
    s.yA = s.yB;
    s.xB = x;
    s.yB = y;
}

inline void Shift3(TAdams_History& s, Extended x, Extended y) {
    s.xA = s.xB;
    s.yA = s.yB;
    s.xB = s.xC;
    s.yB = s.yC;
    s.xC = x;
    s.yC = y;
}

// One RK2_Step of the full length h: its end point lies `steps_ahead` steps
// beyond x, so that the end-of-interval rule does not shorten it. The step is a
// copy; the flag does not matter here. The start hands its points on by
// `handed`, its own.
inline void Start_Step(step_rules::Handed_Point& handed, const std::string& F, Extended& x,
                       Extended& y, double h, int steps_ahead) {
    Extended k1, k2;
    double step = h;
    const double end = To_Double(x + steps_ahead * Extended(h));
    stepper::RK2_Step(handed, F, k1, k2, x, y, step, end);
}

// The starts of both multistep methods: A at (x, y), then one Runge-Kutta step
// to B (order 2), or two steps to B and C (order 3); B is also the point an
// order-3 start passes on the way.
inline void Start2(TAdams_History& s, const std::string& F, Extended& x, Extended& y, double h) {
    step_rules::Handed_Point handed;
    s.xA = x;
    s.yA = y;
    Start_Step(handed, F, x, y, h, 2);
    s.xB = x;
    s.yB = y;
}

inline void Start3(TAdams_History& s, const std::string& F, Extended& x, Extended& y, double h) {
    step_rules::Handed_Point handed;
    s.xA = x;
    s.yA = y;
    Start_Step(handed, F, x, y, h, 4);
    s.xB = x;
    s.yB = y;
    Start_Step(handed, F, x, y, h, 4);
    s.xC = x;
    s.yC = y;
}

}  // namespace multistep
