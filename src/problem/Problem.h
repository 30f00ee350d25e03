#pragma once

// A problem as a run takes it, and the choices of one run. Every run, the
// comparison, the study and the reference value take these as arguments;
// the windows' record (problem/Parameters.h) is read into them once, where a
// window starts work.

#include <cstdint>
#include <string>

// Yn holds this value when no exact value is known.
inline constexpr double No_Exact_Value = 12345;

struct Ode_Problem {
    std::string Formula;  // f(x, y)
    double X0 = 0;
    double Y0 = 0;
    double Xn = 0;
    double Eps = 0;              // the precision
    double Yn = No_Exact_Value;  // the exact value at Xn, when known
    std::uint8_t Digits = 0;     // of the tables' numbers

    bool Yn_Set() const { return Yn != No_Exact_Value; }
};

enum class Step_Mode : std::uint8_t { Constant, Automatic };
inline constexpr int Step_Mode_Count = 2;

constexpr Step_Mode Mode_Of(bool const_step) {
    return const_step ? Step_Mode::Constant : Step_Mode::Automatic;
}

// The choices of one run; each run has its own. The run moves Step along as
// it marches (its last step ends on Xn) and leaves there the step it ended
// with.
struct Run_Choices {
    std::uint8_t Order = 2;  // any but 3 is 2; the improved Euler run's corrector passes
    Step_Mode Mode = Step_Mode::Constant;
    double Step = 0;
};
