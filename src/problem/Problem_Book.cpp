/*
 * Holds a constant table of initial value problems and turns an entry into texts for the main
 * window's fields. Nothing is parsed or computed here: formulas pass through unchanged, and number
 * texts only have their decimal point replaced. The entries are filled by position and every
 * member is a const char*, so two swapped texts would still compile.
 */
#include "problem/Problem_Book.h"

#include <algorithm>

#include "platform/Translatable.h"

// Written for the formula language, where '*', '/' and '^' bind alike from
// left to right: 2*x^2 would be (2x)^2.
const std::array<Book_Problem, Book_Size> Problem_Book = {{
    {TRANSLATABLE("core", "Исходная задача: y' = 2x − 3y"), "2 * x - 3 * y", "0", "1", "2",
     "0.000001", "2 * x / 3 - 2 / 9 + 11 / 9 * exp(-3 * x)",
     TRANSLATABLE(
         "core",
         "Задача, с которой программа начинает: решение быстро выходит на прямую y = 2x/3 − 2/9.")},
    {TRANSLATABLE("core", "Экспоненциальный рост: y' = y"), "y", "0", "1", "2", "0.000001",
     "exp(x)",
     TRANSLATABLE(
         "core",
         "Решение e^x растёт, и вместе с ним растёт абсолютная погрешность каждого метода.")},
    {TRANSLATABLE("core", "Гауссиана: y' = −2xy"), "-2 * x * y", "0", "1", "3", "0.000001",
     "exp(-x * x)",
     TRANSLATABLE(
         "core", "Колокол e^(−x²): сначала решение почти постоянно, затем быстро убывает к нулю.")},
    {TRANSLATABLE("core", "Линейное: y' = x + y"), "x + y", "0", "1", "1", "0.000001",
     "2 * exp(x) - x - 1",
     TRANSLATABLE("core", "Правая часть зависит и от x, и от y; точное решение 2e^x − x − 1.")},
    {TRANSLATABLE("core", "Логистическое: y' = y(1 − y)"), "y * (1 - y)", "0", "0.1", "10",
     "0.000001", "1 / (1 + 9 * exp(-x))",
     TRANSLATABLE("core", "Рост с насыщением: решение поднимается от 0,1 и выходит на уровень 1.")},
    {TRANSLATABLE("core", "Полюс: y' = 1 + y²"), "1 + y * y", "0", "0", "1.5", "0.000001", "tan(x)",
     TRANSLATABLE(
         "core",
         "Решение tg x уходит в бесконечность при x = π/2; отрезок кончается у самого полюса.")},
    {TRANSLATABLE("core", "Жёсткое: y' = −50(y − cos x)"), "-50 * (y - cos(x))", "0", "1", "1.5",
     "0.001", "(2500 * cos(x) + 50 * sin(x) + exp(-50 * x)) / 2501",
     TRANSLATABLE("core",
                  "Жёсткое уравнение: с большим постоянным шагом явные методы идут вразнос, "
                  "автоматический шаг показывает, почему.")},
    {TRANSLATABLE("core", "Колебания: y' = y·cos x"), "y * cos(x)", "0", "1", "10", "0.000001",
     "exp(sin(x))",
     TRANSLATABLE(
         "core", "Решение e^(sin x) колеблется между 1/e и e: погрешность то растёт, то убывает.")},
}};

Main_Fields Book_Fields(const Book_Problem& problem, char separator) {
    // Works on a copy, so the table itself stays as it is. With ',' as separator "0.000001"
    // becomes "0,000001", while "0" has no point and comes back unchanged.
    auto field = [separator](const char* text) {
        std::string s = text;
        std::replace(s.begin(), s.end(), '.', separator);
        return s;
    };
    // The order must follow Main_Fields: Func, X0, Y0, Xn, Precision, Yn. Func skips the
    // replacement because it is a formula, not a number text. Exact has no place among these
    // fields, so a caller that wants the solution must take it from the entry.
    return {problem.Func,         field(problem.X0),        field(problem.Y0),
            field(problem.Xn), field(problem.Precision), ""};
}
