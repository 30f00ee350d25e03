// The book of classic problems: every exact solution is written correctly in
// the formula language (it starts at y0 and solves the equation), and the
// field texts are those the main window is to receive.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "formula/Func_Value.h"
#include "methods/Mathematics.h"
#include "platform/Numbers.h"
#include "problem/Exact_Solution.h"
#include "problem/Problem_Book.h"

namespace {

double Number(const char* text) { return To_Double(StrToFloat(text)); }

TEST(Problem_Book, EightProblemsWithNamesDescriptionsAndFormulasWithoutAPoint) {
    ASSERT_GE(Problem_Book.size(), 8u);
    std::set<std::string> names;
    for (const Book_Problem& p : Problem_Book) {
        EXPECT_TRUE(names.insert(p.Name).second) << "twice: " << p.Name;
        EXPECT_NE(std::string(p.Description), "") << p.Name;
        // The formulas read the same whatever the decimal separator.
        EXPECT_EQ(std::string(p.Func).find_first_of(".,"), std::string::npos) << p.Name;
        EXPECT_EQ(std::string(p.Exact).find_first_of(".,"), std::string::npos) << p.Name;
        EXPECT_EQ(Exact_Solution_Refusal(p.Exact, Number(p.X0)), "") << p.Name;
    }
}

TEST(Problem_Book, FieldsTakeTheSeparatorAndLeaveTheExactValueToTheCheck) {
    const Book_Problem& logistic = Problem_Book[4];
    ASSERT_EQ(std::string(logistic.Y0), "0.1");
    const Main_Fields comma = Book_Fields(logistic, ',');
    EXPECT_EQ(comma.Func, logistic.Func);
    EXPECT_EQ(comma.X0, "0");
    EXPECT_EQ(comma.Y0, "0,1");
    EXPECT_EQ(comma.Precision, "0,000001");
    EXPECT_EQ(comma.Yn, "");
    EXPECT_EQ(Book_Fields(logistic, '.').Y0, "0.1");
    EXPECT_EQ(Book_Fields(Problem_Book[5], ',').Xn, "1,5");
}

TEST(Problem_Book, ExactSolutionStartsAtY0) {
    for (const Book_Problem& p : Problem_Book) {
        const long double y0 = Number(p.Y0);
        const long double at_x0 = Exact_Value(p.Exact, Number(p.X0)).Value();
        EXPECT_LE(std::fabs(at_x0 - y0), 1e-15L * std::fabs(y0)) << p.Name;
        EXPECT_FALSE(Exact_Misses_Start(p.Exact, Number(p.X0), Number(p.Y0))) << p.Name;
    }
}

// Y'(x) by central differences against f(x, Y(x)) at 20 points inside the
// interval, relative 1e-6 (of |f|, or of 1 where f is smaller).
TEST(Problem_Book, ExactSolutionSolvesTheEquation) {
    for (const Book_Problem& p : Problem_Book) {
        const double x0 = Number(p.X0);
        const double xn = Number(p.Xn);
        for (int i = 0; i < 20; ++i) {
            const double x = x0 + (xn - x0) * (i + 0.5) / 20;
            const double d = 1e-5 * std::fmax(1, std::fabs(x));
            const double right = x + d;
            const double left = x - d;
            const long double slope =
                (Exact_Value(p.Exact, right).Value() - Exact_Value(p.Exact, left).Value()) /
                (static_cast<long double>(right) - left);
            const long double f =
                Func_Value(p.Func, x, To_Double(Exact_Value(p.Exact, x))).Value();
            EXPECT_LE(std::fabs(slope - f), 1e-6L * std::fmax(1.0L, std::fabs(f)))
                << p.Name << " at x = " << x << ": Y' = " << static_cast<double>(slope)
                << ", f = " << static_cast<double>(f);
        }
    }
}

}  // namespace
