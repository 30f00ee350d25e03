#pragma once

// The convergence-order study: one method, one order, the constant-step runs
// at h0, h0/2, ..., h0/2^k, each the very run that the method's own window
// makes, and what their final values say about the order of the method.
//
// Row i (step h_i = h0 / 2^i) holds the run's last y, its error against Yn
// (the study's own, see Choose_Study_Yn), the ratio of the errors of rows i-1
// and i, the observed order p = log2(|e(h_{i-1})| / |e(h_i)|), and Runge's
// estimate p* = log2(|y_{i-2} - y_{i-1}| / |y_{i-1} - y_i|), which needs no
// exact value. A quotient whose either side is zero has no value ("—").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Progress.h"
#include "platform/Translatable.h"
#include "problem/Problem.h"
#include "runs/Table_Kind.h"

inline constexpr int Min_Halvings = 1;
inline constexpr int Max_Halvings = 12;
inline constexpr int Default_Halvings = 6;

// An error within this many ulps of a double as large as Yn is rounding, not
// the method: there the order cannot be read. (f is evaluated at x and y
// rounded to 15 digits, about a double's precision: a Yn from Y(x) in
// extended precision is held to the same bound.)
inline constexpr int Rounding_Ulps = 256;

inline constexpr const char* Message_Study_Bad_Step =
    TRANSLATABLE("core", "Ошибка. Шаг h0 должен быть положительным числом.");
inline constexpr const char* Message_Study_Bad_Halvings =
    TRANSLATABLE("core", "Ошибка. Число делений шага должно быть целым числом от 1 до 12.");

struct Study_Request {
    Table_Kind Method = Table_Kind::RK;
    int Order = 2;  // 2 or 3; for the improved Euler method the corrector passes
    double H0 = 0;
    int Halvings = Default_Halvings;
    bool Yn_Typed = false;  // the main window's field held Y(Xn) at the input check
};

// Where the study's Yn comes from.
enum class Study_Yn_Source : std::uint8_t {
    None,       // no exact value: only Runge's estimate
    Typed,      // the main window's field
    Exact,      // Y(x) at Xn
    Reference,  // the value the input check computed
};

struct Study_Yn {
    Study_Yn_Source Source = Study_Yn_Source::None;
    long double Value = 0;
    std::string Exact_Failure;  // why Y(x), though known, gave no number at Xn; "" otherwise
};

// The study's Yn, by precedence: the value typed in the main window; else
// Y(x) at Xn when the exact solution is known and gives a finite number there
// (in extended precision, as the plots evaluate it), rather than the computed
// reference, which is good only to about the precision; else the reference.
// Reads the problem's Yn as the input check left it and Exact_Solution.
Study_Yn Choose_Study_Yn(const Ode_Problem& problem, bool yn_typed);
// The same on the problem of the windows' store (Stored_Problem).
Study_Yn Choose_Study_Yn(bool yn_typed);

struct Study_Row {
    double H = 0;
    bool Done = false;  // the run reached its end; otherwise Message says why not
    std::string Message;
    long Steps = 0;                     // steps from x0 to the last point, the start's included
    long double Y = 0;                  // the y of the run's last point
    std::optional<long double> Error;   // Yn - Y, when the study has a Yn
    std::optional<long double> Ratio;   // |e(h_{i-1})| / |e(h_i)|
    std::optional<double> Order;        // p
    std::optional<double> Runge_Order;  // p*
    bool Rounding = false;              // |Error| <= Rounding_Ulps ulps of Yn as a double
};

struct Study_Result {
    Study_Yn Yn;                  // what the errors are taken against
    std::vector<Study_Row> Rows;  // the runs made, the failed one last
    std::string Message;          // why the study stopped early; "" when every run was made
    bool Cancelled = false;       // stopped by the progress observer
};

// "" when the request can be run; otherwise the message that refuses it.
std::string Study_Request_Refusal(const Study_Request& request);

// The request from the window's texts: h0 as a number field (the locale's
// separator), k as a whole number. False with warning set when refused.
bool Read_Study_Request(Table_Kind method, int order, const std::string& h0_text,
                        const std::string& halvings_text, Study_Request& request,
                        std::string& warning);

// The default first step: the constant step the method's dialog stores for
// the precision eps (by default the store's).
double Default_Study_Step(Table_Kind method, int order, double eps);
double Default_Study_Step(Table_Kind method, int order);

// The study's table as texts: one column per value, h, y and the error in
// the tables' own format (Number_Text with `digits`), the ratio and the
// orders, which do not follow eps's digits, in the general format with four
// significant digits and the exponent unpadded, as FloatToStr writes it (so
// "1,082E-6" at any digits), "—" where a value does not exist, and in the
// last column the rounding mark or the error of a run that failed.
inline constexpr int Study_Columns = 8;
inline constexpr const char* Study_Headers[Study_Columns] = {
    "h", TRANSLATABLE("core", "число шагов"), "y(Xn)", "Yn − y(Xn)", "e(2h) / e(h)", "p", "p*", ""};
inline constexpr const char* Text_No_Value = "—";
inline constexpr const char* Text_Rounding = TRANSLATABLE("core", "≈ округление");
std::string Study_Cell(const Study_Row& row, int column, int digits);

// The study's grid: the header row of Study_Headers, then one row per run made
// with the texts of Study_Cell. In a row in rounding the orders p and p* are
// greyed, and they and the mark have Hint_Rounding as their hint.
inline constexpr const char* Hint_Rounding =
    TRANSLATABLE("core", "погрешность в пределах округления: порядок здесь не читается");
class Result_Table;
void Fill_Study_Table(const Study_Result& result, int digits, Result_Table& table);

// Runs the study on the problem (Formula, X0, Y0, Xn, Eps, Digits, Yn as
// the input check left them), against the Yn of Choose_Study_Yn with
// request.Yn_Typed, which the result keeps. Each run has choices of its own
// (the order, a constant step h_i); nothing shared is written. A run that
// fails, or that the runs' guards refuse (a step with certainly more rows
// than the bound is refused before marching), stops the study there: its row
// records the message, the rows done stay. ECancelled from progress ends the
// study with the rows done and Cancelled set.
Study_Result Run_Convergence_Study(const Ode_Problem& problem, const Study_Request& request,
                                   Progress_Sink* progress = nullptr);
// The same on the problem of the windows' store (Stored_Problem).
Study_Result Run_Convergence_Study(const Study_Request& request, Progress_Sink* progress = nullptr);
