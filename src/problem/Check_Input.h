#pragma once

// The check that every method command and the comparison run first: reads the
// main window's field texts into Problem_Settings and settles Yn.

#include <string>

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

// True when the record is filled and the command may go on. False with warning
// set to the text to show. Any other error (an evaluation error in the reference
// computation, an overflow at a store, ECancelled from progress) propagates.
bool Check_Input(const Main_Fields& fields, std::string& warning,
                 Progress_Sink* progress = nullptr);

// Forgets which problem the stored reference value belongs to (start-up, tests).
void Reset_Reference_Memo();
