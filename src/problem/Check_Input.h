#pragma once

// The check that every method command and the comparison run first: reads the
// main window's field texts into Problem_Settings and settles Yn.

#include <string>
#include <vector>

#include "platform/Progress.h"
#include "platform/Translatable.h"

struct Main_Fields {
    std::string Func, X0, Y0, Xn, Precision, Yn;
};

// The warnings the check shows.
inline constexpr const char* Warning_No_Function =
    TRANSLATABLE("core", "Ошибка. Вы не ввели функцию.");
inline constexpr const char* Warning_Bad_Field =
    TRANSLATABLE("core", "Ошибка. Вы неверно заполнили одно из полей.");
inline constexpr const char* Warning_Bad_Precision =
    TRANSLATABLE("core", "Ошибка. Точность должна быть положительным числом.");
inline constexpr const char* Warning_No_Reference =
    TRANSLATABLE("core",
                 "Ошибка. Не удалось вычислить точное значение Y(Xn) с заданной точностью. "
                 "Введите его в поле «Точное значение».");
inline constexpr const char* Warning_Reference_Step_Too_Small =
    TRANSLATABLE("core",
                 "Шаг слишком мал: x не продвигается, и точное значение Y(Xn) не вычисляется. "
                 "Введите его в поле «Точное значение».");

// The notes of a check that goes on: a number of x0, y0, Xn or Y(Xn) that is
// not zero but too small for the double it is stored in, which takes it as 0
// (1E-4000, which the reader takes in extended, or 1E-5000, which not even
// the extended range holds).
inline constexpr const char* Note_X0_Taken_As_Zero = TRANSLATABLE(
    "core", "Значение x0 слишком мало по модулю для числа двойной точности и взято равным 0.");
inline constexpr const char* Note_Y0_Taken_As_Zero = TRANSLATABLE(
    "core", "Значение y0 слишком мало по модулю для числа двойной точности и взято равным 0.");
inline constexpr const char* Note_Xn_Taken_As_Zero = TRANSLATABLE(
    "core", "Значение Xn слишком мало по модулю для числа двойной точности и взято равным 0.");
inline constexpr const char* Note_Yn_Taken_As_Zero = TRANSLATABLE(
    "core", "Значение Y(Xn) слишком мало по модулю для числа двойной точности и взято равным 0.");

// True when the record is filled and the command may go on; then notes, when
// given, holds the notes to show first, in the order of the fields (empty for
// none). False with warning set to the text to show. Any other error (an
// evaluation error in the reference computation, an overflow at a store,
// ECancelled from progress) propagates.
bool Check_Input(const Main_Fields& fields, std::string& warning, Progress_Sink* progress = nullptr,
                 std::vector<std::string>* notes = nullptr);

// Forgets which problem the stored reference value belongs to (start-up, tests).
void Reset_Reference_Memo();
