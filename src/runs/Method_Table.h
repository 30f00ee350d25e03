#pragma once

// The table of the methods, one row each: its names and labels, the kind of
// its result table, its step routines by order and step mode, its start, and
// how the comparison picks its steps. The runs, the comparison, the colour
// rule and the windows take their counts and labels from here, so a new
// method is one more row (with its routines and its run).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "methods/Mathematics.h"
#include "platform/Progress.h"
#include "platform/Translatable.h"
#include "problem/Default_Step.h"
#include "problem/Problem.h"
#include "runs/Result_Table.h"
#include "runs/Run_Adams.h"
#include "runs/Run_Adams_PK.h"
#include "runs/Run_Eiler.h"
#include "runs/Run_RK.h"
#include "runs/Step_Rule.h"
#include "runs/Stored_Runs.h"
#include "runs/Table_Kind.h"

// Step_Mode, with Mode_Of and Step_Mode_Count, is in problem/Problem.h.

// Every method has the orders 2 and 3; a run takes any Order but 3 as 2.
inline constexpr int Order_Count = 2;
constexpr int Order_Index(int order) { return order == 3 ? 1 : 0; }
constexpr int Order_At(int index) { return index + 2; }

// What a step routine of the table works on: the point it advances, and what
// the result row shows of the step.
// It belongs to the run: what a step carries to the next lives here.
struct Step_State {
    Extended x, y;
    Extended k1, k2, k3;              // the stages of a Runge-Kutta step
    Extended fxy;                     // f at the point an Adams step reaches
    TAdams_History History;           // of a multistep method
    step_rules::Handed_Point Handed;  // the point the order-2 Runge-Kutta step hands on
    Extended x1, y1;  // the first point of a start that makes two in one call (its table shows it)
};

// One step from (state.x, state.y): every step routine behind one signature.
// Returns the continue flag; h is the caller's step, which the routine may change.
using Method_Step = bool (*)(const std::string& F, Step_State& state, double& h, double Xn,
                             double eps);
// The start of a multistep method with step h.
using Method_Start = void (*)(const std::string& F, Step_State& state, double h);

struct Step_Entry {
    const char* Name = nullptr;  // the routine's own name, e.g. "RK2_Step"
    Method_Step Step = nullptr;  // nullptr, and no name, where the method has no such mode
};

// The comparison's steps of one run: Step before the start, then while marching.
struct Comparison_Steps {
    Step_Rule Initial = Step_Rule::Sqrt_Eps;
    Step_Rule Marching = Step_Rule::Unchanged;
};

struct Method_Order {
    const char* Title = nullptr;                      // of the result table
    Eps_Root Dialog_Root = Eps_Root::Square;          // the dialog's step from eps
    std::array<Step_Entry, Step_Mode_Count> Steps{};  // by Step_Mode
    Method_Start Start = nullptr;                     // nullptr: no start
    int Start_Calls = 0;                              // calls of Start before marching
    // The step of the window's start when it does not scale with the run's
    // step h (0: the start steps by h). Its error stays whatever h is, so the
    // order study cannot see the order fall out of its runs.
    double Fixed_Start_Step = 0;
    // The step the window's start takes when the run steps by h.
    constexpr double Start_Step(double h) const {
        return Fixed_Start_Step != 0 ? Fixed_Start_Step : h;
    }
    std::array<Comparison_Steps, Step_Mode_Count> Comparison{};  // by Step_Mode
};

// How the result grid colours its number columns beyond x and y.
enum class Column_Colours : std::uint8_t {
    Odd_Green,       // odd columns green, even ones blue
    Column_3_Green,  // column 3 green, the others blue
};

// A method's run into its result window's table (Run_RK, ...), on a problem
// with its own choices.
using Method_Run = Problem_Run;
// The same run without its table, to its end (Run_RK_End, ...).
using Method_End_Run = Run_End (*)(const Ode_Problem& problem, Run_Choices& choices,
                                   Progress_Sink* progress);

struct Method {
    Table_Kind Kind = Table_Kind::RK;
    Method_Run Run = nullptr;                // what its result window shows
    Method_End_Run End_Run = nullptr;        // the same run's end alone (the order study's)
    const char* Name = nullptr;              // in code and messages
    const char* Menu_Label = nullptr;        // the main window's command
    const char* Dialog_Caption = nullptr;    // the parameter dialog's caption
    const char* Comparison_Label = nullptr;  // beside its rows in the comparison
    const char* Study_Label = nullptr;       // in the convergence-order window's list
    const char* Line_Label = nullptr;        // its lines in the chart of the comparison's runs
    const char* File_Key = nullptr;          // of its dialog's choices in files and settings
    bool Automatic_First = false;            // the comparison makes the automatic run first
    Column_Colours Colours = Column_Colours::Odd_Green;
    std::array<Method_Order, Order_Count> Orders{};  // orders 2 and 3

    constexpr const Method_Order& Order(int order) const {
        return Orders[static_cast<std::size_t>(Order_Index(order))];
    }
    // Told by the routine's name: the address of a function is no constant
    // that a constant expression may compare where null checks are kept
    // (as under the undefined-behaviour sanitizer).
    constexpr bool Offers(Step_Mode mode) const {
        return Orders[0].Steps[static_cast<std::size_t>(mode)].Name != nullptr;
    }
    // The modes it offers; the comparison gives each one a row of each grid.
    constexpr int Mode_Count() const {
        return Offers(Step_Mode::Constant) + Offers(Step_Mode::Automatic);
    }
    constexpr Method_Step Step(int order, Step_Mode mode) const {
        return Order(order).Steps[static_cast<std::size_t>(mode)].Step;
    }
};

// Each routine behind the table's signature, by the shape of its parameters.
namespace method_steps {
template <auto Routine>  // handed point, F, k1, k2, x, y, h, Xn
bool Two_Stages_Handed(const std::string& F, Step_State& s, double& h, double Xn, double) {
    return Routine(s.Handed, F, s.k1, s.k2, s.x, s.y, h, Xn);
}
template <auto Routine>  // F, k1, k2, x, y, h, Xn, eps
bool Two_Stages_Eps(const std::string& F, Step_State& s, double& h, double Xn, double eps) {
    return Routine(F, s.k1, s.k2, s.x, s.y, h, Xn, eps);
}
template <auto Routine>  // F, k1, k2, k3, x, y, h, Xn
bool Three_Stages(const std::string& F, Step_State& s, double& h, double Xn, double) {
    return Routine(F, s.k1, s.k2, s.k3, s.x, s.y, h, Xn);
}
template <auto Routine>  // F, k1, k2, k3, x, y, h, Xn, eps
bool Three_Stages_Eps(const std::string& F, Step_State& s, double& h, double Xn, double eps) {
    return Routine(F, s.k1, s.k2, s.k3, s.x, s.y, h, Xn, eps);
}
template <auto Routine>  // history, F, x, y, h, fxy, Xn, eps
bool With_F(const std::string& F, Step_State& s, double& h, double Xn, double eps) {
    return Routine(s.History, F, s.x, s.y, h, s.fxy, Xn, eps);
}
template <auto Routine>  // history, F, x, y, h, Xn, eps
bool Point_Only(const std::string& F, Step_State& s, double& h, double Xn, double eps) {
    return Routine(s.History, F, s.x, s.y, h, Xn, eps);
}
template <std::uint8_t Passes>  // Eiler_Step with this many corrector passes
bool Eiler_Passes(const std::string& F, Step_State& s, double& h, double Xn, double eps) {
    return Eiler_Step(F, s.x, s.y, h, Xn, eps, Passes);
}

inline void Adams2_Start_Of(const std::string& F, Step_State& s, double h) {
    stepper::Adams2_Start(s.History, F, s.x, s.y, h, s.fxy);
}
inline void Adams3_Start_Of(const std::string& F, Step_State& s, double h) {
    stepper::Adams3_Start(s.History, F, s.x, s.y, h);
}
inline void PK2_Start_Of(const std::string& F, Step_State& s, double h) {
    stepper::PK2_Start(s.History, F, s.x, s.y, h);
}
inline void PK3_Start_Of(const std::string& F, Step_State& s, double h) {
    stepper::PK3_Start(s.History, F, s.x1, s.y1, s.x, s.y, h);
}
}  // namespace method_steps

// The methods, in the order of Table_Kind, of the comparison's rows and of its runs.
// clang-format off
inline constexpr std::array<Method, 4> Methods = [] {
    using namespace method_steps;
    using enum Step_Rule;
    constexpr Comparison_Steps From_Sqrt{Sqrt_Eps, Unchanged};
    constexpr Comparison_Steps From_Cbrt{Cbrt_Eps, Unchanged};
    return std::array<Method, 4>{{
        {.Kind = Table_Kind::RK,
         .Run = Run_RK,
         .End_Run = Run_RK_End,
         .Name = "RK",
         .Menu_Label = TRANSLATABLE("core", "метод Рунге-Кутта"),
         .Dialog_Caption = TRANSLATABLE("core", "Метод Рунге-Кутта"),
         .Comparison_Label = TRANSLATABLE("core", "метод Рунге-Кутта"),
         .Study_Label = TRANSLATABLE("core", "Рунге–Кутта"),
         .Line_Label = TRANSLATABLE("core", "Рунге-Кутта"),
         .File_Key = "runge_kutta",
         .Colours = Column_Colours::Odd_Green,
         .Orders = {{
             {.Title = TRANSLATABLE("core", "Метод Рунге-Кутта 2 порядка"),
              .Steps = {{{"RK2_Step", Two_Stages_Handed<stepper::RK2_Step>},
                         {"RK2_Auto_Step", Two_Stages_Eps<RK2_Auto_Step>}}},
              .Comparison = {{From_Sqrt, From_Sqrt}}},
             {.Title = TRANSLATABLE("core", "Метод Рунге-Кутта 3 порядка"),
              .Dialog_Root = Eps_Root::Cube,
              .Steps = {{{"RK3_Step", Three_Stages<RK3_Step>},
                         {"RK3_Auto_Step", Three_Stages_Eps<RK3_Auto_Step>}}},
              .Comparison = {{From_Cbrt, From_Cbrt}}},
         }}},
        {.Kind = Table_Kind::Adams,
         .Run = Run_Adams,
         .End_Run = Run_Adams_End,
         .Name = "Adams",
         .Menu_Label = TRANSLATABLE("core", "метод Адамса"),
         .Dialog_Caption = TRANSLATABLE("core", "Метод Адамса"),
         .Comparison_Label = TRANSLATABLE("core", "метод Адамса"),
         .Study_Label = TRANSLATABLE("core", "Адамс"),
         .Line_Label = TRANSLATABLE("core", "Адамс"),
         .File_Key = "adams",
         .Automatic_First = true,
         .Colours = Column_Colours::Odd_Green,
         .Orders = {{
             {.Title = TRANSLATABLE("core", "Метод Адамса 2 порядка"),
              .Steps = {{{"Adams2_Step", With_F<stepper::Adams2_Step>},
                         {"Adams2_Auto_Step", With_F<stepper::Adams2_Auto_Step>}}},
              .Start = Adams2_Start_Of,
              .Start_Calls = 1,
              .Comparison = {{From_Sqrt, From_Sqrt}}},
             // Each start call takes two steps; the comparison starts with 0.01.
             {.Title = TRANSLATABLE("core", "Метод Адамса 3 порядка"),
              .Dialog_Root = Eps_Root::Cube,
              .Steps = {{{"Adams3_Step", With_F<stepper::Adams3_Step>},
                         {"Adams3_Auto_Step", With_F<stepper::Adams3_Auto_Step>}}},
              .Start = Adams3_Start_Of,
              .Start_Calls = 2,
              .Comparison = {{{Hundredth, Cbrt_Eps}, {Hundredth, Cbrt_Eps}}}},
         }}},
        {.Kind = Table_Kind::Adams_PK,
         .Run = Run_Adams_PK,
         .End_Run = Run_Adams_PK_End,
         .Name = "Adams_PK",
         .Menu_Label = TRANSLATABLE("core", "метод прогноза и коррекции на основе формул Адамса"),
         .Dialog_Caption = TRANSLATABLE(
             "core", "Метод прогноза и коррекции на основе формул Адамса"),
         .Comparison_Label = TRANSLATABLE("core", "метод прогноза и коррекции"),
         .Study_Label = TRANSLATABLE("core", "прогноз и коррекция"),
         .Line_Label = TRANSLATABLE("core", "прогноз-коррекция"),
         .File_Key = "adams_pk",
         .Colours = Column_Colours::Column_3_Green,
         .Orders = {{
             {.Title = TRANSLATABLE(
                 "core", "Метод прогноза и коррекции на основе формул Адамса 2 порядка"),
              .Steps = {{{"PK2_Step", Point_Only<stepper::PK2_Step>},
                         {"PK2_Auto_Step", Point_Only<stepper::PK2_Auto_Step>}}},
              .Start = PK2_Start_Of,
              .Start_Calls = 1,
              .Comparison = {{From_Sqrt, From_Sqrt}}},
             {.Title = TRANSLATABLE(
                 "core", "Метод прогноза и коррекции на основе формул Адамса 3 порядка"),
              .Dialog_Root = Eps_Root::Cube,
              .Steps = {{{"PK3_Step", Point_Only<stepper::PK3_Step>},
                         {"PK3_Auto_Step", Point_Only<stepper::PK3_Auto_Step>}}},
              .Start = PK3_Start_Of,
              .Start_Calls = 1,
              .Fixed_Start_Step = 0.01,
              // The constant run of the comparison starts as the window does;
              // the automatic one with a step of 0.001.
              .Comparison = {{{Start_Step, Cbrt_Eps}, {Thousandth, Cbrt_Eps}}}},
         }}},
        // The order is the number of corrector passes; the step is always constant.
        {.Kind = Table_Kind::Eiler,
         .Run = Run_Eiler,
         .End_Run = Run_Eiler_End,
         .Name = "Eiler",
         .Menu_Label = TRANSLATABLE("core", "усовершенствованный метод Эйлера"),
         .Dialog_Caption = TRANSLATABLE("core", "Усовершенствованный метод Эйлера"),
         .Comparison_Label = TRANSLATABLE("core", "усовершенствованный метод Эйлера"),
         .Study_Label = TRANSLATABLE("core", "усовершенствованный Эйлер"),
         .Line_Label = TRANSLATABLE("core", "Эйлер"),
         .File_Key = "euler",
         .Colours = Column_Colours::Column_3_Green,
         .Orders = {{
             {.Title = TRANSLATABLE("core", "Усовершенствованный метод Эйлера"),
              .Steps = {{{"Eiler_Step", Eiler_Passes<2>}, {}}},
              .Comparison = {{From_Sqrt, {}}}},
             // eps to the power 0.5, by the general power function
             {.Title = TRANSLATABLE("core", "Усовершенствованный метод Эйлера"),
              .Dialog_Root = Eps_Root::Half_Power,
              .Steps = {{{"Eiler_Step", Eiler_Passes<3>}, {}}},
              .Comparison = {{From_Sqrt, {}}}},
         }}},
    }};
}();
// clang-format on
inline constexpr int Method_Count = static_cast<int>(Methods.size());

static_assert(
    [] {
        for (int i = 0; i < Method_Count; ++i)
            if (static_cast<int>(Methods[static_cast<std::size_t>(i)].Kind) != i) return false;
        return true;
    }(),
    "the rows stand in the order of Table_Kind");

constexpr const Method& Method_Of(Table_Kind kind) {
    return Methods[static_cast<std::size_t>(kind)];
}

// The root of eps that a method's dialog offers as the step of an order.
constexpr Eps_Root Eps_Root_Of(Table_Kind method, int order) {
    return Method_Of(method).Order(order).Dialog_Root;
}
// That step as the dialog stores it (Default_Step of the root).
inline double Default_Step(Table_Kind method, int order, double precision) {
    return Default_Step(Eps_Root_Of(method, order), precision);
}

// ---- The comparison: every mode of every method in each order's grid ----

// Grid rows 1 .. Comparison_Grid_Rows of both grids: the methods in table
// order, each with its constant mode first.
inline constexpr int Comparison_Grid_Rows = [] {
    int rows = 0;
    for (const Method& m : Methods) rows += m.Mode_Count();
    return rows;
}();
inline constexpr int Comparison_Run_Count = Comparison_Grid_Rows * Order_Count;

struct Comparison_Row {
    const Method* Of = nullptr;
    Step_Mode Mode = Step_Mode::Constant;
    bool First_Of_Method = false;  // the method's label stands above this row
};

// grid_row 1 .. Comparison_Grid_Rows.
constexpr Comparison_Row Comparison_Row_At(int grid_row) {
    int row = 1;
    for (const Method& m : Methods)
        for (const Step_Mode mode : {Step_Mode::Constant, Step_Mode::Automatic}) {
            if (!m.Offers(mode)) continue;
            if (row == grid_row)
                return {&m, mode, mode == Step_Mode::Constant || !m.Offers(Step_Mode::Constant)};
            ++row;
        }
    return {};
}

constexpr const char* Comparison_Mode_Label(Step_Mode mode) {
    return mode == Step_Mode::Constant ? TRANSLATABLE("core", "с постоянным шагом")
                                       : TRANSLATABLE("core", "с автоматическим шагом");
}

// One run of the comparison.
struct Comparison_Run {
    const Method* Of = nullptr;
    int Order = 2;
    Step_Mode Mode = Step_Mode::Constant;
    int Grid_Row = 0;  // in the grid of its order

    constexpr const Method_Order& Order_Row() const { return Of->Order(Order); }
    constexpr Method_Step Step() const { return Of->Step(Order, Mode); }
    constexpr const Comparison_Steps& Steps() const {
        return Order_Row().Comparison[static_cast<std::size_t>(Mode)];
    }
    // The step before the start, from the precision and the step the run
    // before left.
    double Initial_Step(double eps, double step_left) const {
        return Rule_Step(Steps().Initial, eps, step_left, Order_Row().Fixed_Start_Step);
    }
    // The marching step, from the precision and the step of the start.
    double Marching_Step(double eps, double start_step) const {
        return Rule_Step(Steps().Marching, eps, start_step, Order_Row().Fixed_Start_Step);
    }
};

// The runs in the order they are made: method by method, order 2 before 3,
// each order's modes constant first unless the method says otherwise.
inline constexpr std::array<Comparison_Run, Comparison_Run_Count> Comparison_Runs = [] {
    std::array<Comparison_Run, Comparison_Run_Count> runs{};
    std::size_t k = 0;
    int first_row = 1;
    for (const Method& m : Methods) {
        const Step_Mode first = m.Automatic_First ? Step_Mode::Automatic : Step_Mode::Constant;
        const Step_Mode second = m.Automatic_First ? Step_Mode::Constant : Step_Mode::Automatic;
        for (int index = 0; index < Order_Count; ++index)
            for (const Step_Mode mode : {first, second}) {
                if (!m.Offers(mode)) continue;
                const int offset = mode == Step_Mode::Automatic && m.Offers(Step_Mode::Constant);
                runs[k++] = {&m, Order_At(index), mode, first_row + offset};
            }
        first_row += m.Mode_Count();
    }
    return runs;
}();
